#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// The settings page's ghost switch: whether the levels show the ghost of the player's fastest finish
// (the preference "ghost_runner", on unless set to 0); the label says which way it is.
class GhostSetting : public platform::Component {
  public:
    static void describe(platform::Schema<GhostSetting>& s);
    void start() override;

    // The switch's button.
    void Toggle();

    platform::Text* label = nullptr;

  private:
    void show();
};
