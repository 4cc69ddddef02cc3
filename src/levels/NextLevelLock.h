#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Image;
template <class T>
class Schema;
class Text;
}  // namespace platform

class DataRecord;

// The win panel's way on to the next level, locked by that level's card's own rule: it opens when the
// player level, with the experience this finish booked, reaches `requireLevel` and the player holds first
// place on this level's board. The finish books its awards and enters its time just after it shows the
// panel, so the lock is decided at the panel's first frame. A locked button says so on its label and in
// `reason`, and is greyed.
class NextLevelLock : public platform::Component {
  public:
    static void describe(platform::Schema<NextLevelLock>& s);

    void onEnable() override;
    void update() override;

    // Whether the next level is open to the player now.
    bool open() const;

    platform::Button* button = nullptr;
    platform::Text* label = nullptr;
    platform::Text* reason = nullptr;
    // The next level's card: the player level it asks for, and whether it asks for first place here.
    int requireLevel = 0;
    DataRecord* board = nullptr;
    // The experience bar's threshold at the first level (the bar is the menu's; a level has none).
    int firstThreshold = 0;
    std::string lockedLabel;
    // "Level 3 needs " + "player level 4" and/or "1st place here"
    std::string needsText;
    std::string levelText;
    std::string recordText;
    glm::vec4 lockedColour{0.25f, 0.25f, 0.3f, 1.0f};

  private:
    bool levelTooLow() const;
    bool recordMissing() const;
    void decide();
    std::string missing() const;

    bool decided_ = false;
    std::string openLabel_;
    bool labelKept_ = false;
    platform::Image* image_ = nullptr;
    glm::vec4 openColour_{1.0f};
};
