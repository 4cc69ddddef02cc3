#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/InputDevice.h"
#include "player/Controls.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// A text that names the game's controls as the player has bound them: `format` with "{jump}", "{slide}",
// "{rubLeft}", "{rubRight}", "{hold}" or "{pause}" in it shows the control's keys ("W  ·  Up"), or its
// controller buttons while a controller is what the player last used; "{jump/or}" joins them with "or",
// "{jump/pad}" and "{jump/keys}" name the controller's buttons or the keys whatever was used last.
// The scene's text shows the first keys; it is written again when it is enabled or in a frame after the
// controls, the device or the keys' names have changed from what it shows, so a prompt shown with the
// controls as they came allocates nothing.
class ControlsText : public platform::Component {
  public:
    static void describe(platform::Schema<ControlsText>& s);

    void onEnable() override;
    void update() override;

    // The format with its placeholders filled from the current controls.
    static std::string fill(const std::string& format, bool pad);

    platform::Text* text = nullptr;
    std::string format;

  private:
    bool stale() const;
    void show();

    ControlSettings shown_;  // what the text names: the first keys, on the keyboard, by their US names
    platform::InputDevice shownDevice_ = platform::InputDevice::Keyboard;
    std::uint32_t shownLabels_ = 0;
};
