#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Text;
template <class T>
class Schema;
}  // namespace platform

class XPsystem;

// The level-up panel's words: the level reached and what opens at it ("Level 2 is open to you"), from the
// scene's list of what each player level opens. Written when the bar's level changes while it shows; a
// second level-up while it shows adds what it opens to what the first opened.
class LevelUpText : public platform::Component {
  public:
    static void describe(platform::Schema<LevelUpText>& s);
    void onEnable() override;
    void update() override;

    XPsystem* xp = nullptr;
    platform::Text* text = nullptr;
    // What opens at a player level: unlockNames[i] at unlockLevels[i].
    std::vector<int> unlockLevels;
    std::vector<std::string> unlockNames;

  private:
    void show(int level);

    int shownLevel_ = 0;
    // The level when the panel came up: two quick level-ups show once, naming what both opened.
    int levelBefore_ = 0;
};
