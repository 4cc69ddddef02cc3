#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Key.h"

namespace platform {

// Presses the button on its object when a key is pressed, for players without touch or mouse:
// Escape on the pause button and on Resume (the one on top is pressed), Enter on "Play again" (also
// the button that first takes the focus), Backspace to leave. Space and the other gameplay keys are
// not for buttons.
class KeyShortcut : public Component {
  public:
    void setKey(std::string name);
    void update() override;

    Key key() const { return key_; }
    std::string keyText() const { return std::string(keyName(key_)); }
    // Enter, Escape and Backspace, which the FocusNavigator hands to one button per press.
    static bool isFocusKey(Key key);

  private:
    Key key_ = Key::Unknown;
};

}  // namespace platform
