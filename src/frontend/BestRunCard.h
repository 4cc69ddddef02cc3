#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
class Text;
}  // namespace platform

// A level card's line about the player's fastest finish of the level (progression/BestRuns): its time and
// whether the level shows its ghost ("Best 1:23.4 · ghost"), and the button that watches it again. Both are
// hidden while the level has no kept run, and the button also where the app cannot play one (the page).
class BestRunCard : public platform::Component {
  public:
    static void describe(platform::Schema<BestRunCard>& s);
    void start() override;

    // The button's call: the kept run plays in the window (the app takes the request at the frame's end).
    void Watch();

    int scene = -1;  // the level's scene number
    platform::Text* label = nullptr;
    platform::GameObject* watchButton = nullptr;
    std::string bestText = "Best ";      // before the time
    std::string ghostText = " - ghost";  // after it, when the level shows the ghost
};
