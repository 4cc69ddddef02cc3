#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Key.h"

namespace platform {

// Presses the button on its object when a key is pressed, for players without touch or mouse:
// Escape on the pause button, Enter on "Play again".
class KeyShortcut : public Component {
  public:
    void setKey(std::string name);
    void update() override;

    Key key() const { return key_; }

  private:
    Key key_ = Key::Unknown;
};

}  // namespace platform
