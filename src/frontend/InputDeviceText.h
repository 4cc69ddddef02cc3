#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// Says in a text of the menu which device the game listens to (the one the player last used): `labels`
// holds the line for each device, in the order keyboard, mouse, touch, gamepad. The text is written only
// when the device changes, and says nothing until the player has used one.
class InputDeviceText : public platform::Component {
  public:
    static void describe(platform::Schema<InputDeviceText>& s);

    void onEnable() override;
    void update() override;

    platform::Text* text = nullptr;
    std::vector<std::string> labels;

  private:
    void show();

    unsigned shown_ = 0;
};
