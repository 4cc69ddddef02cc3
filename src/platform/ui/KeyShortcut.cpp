#include "platform/ui/KeyShortcut.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace platform {

void KeyShortcut::setKey(std::string name) {
    key_ = keyFromName(name);
    if (key_ == Key::Unknown) throw std::invalid_argument("unknown key \"" + name + "\"");
}

void KeyShortcut::update() {
    if (key_ == Key::Unknown || !Keyboard::wasPressed(key_)) return;
    if (Button* button = gameObject().getComponent<Button>()) button->press();
}

namespace {
void describeKeyShortcut(Schema<KeyShortcut>& s) {
    s.property("key", &KeyShortcut::setKey);
}
}  // namespace
SOULRUN_ENGINE_COMPONENT(KeyShortcut, describeKeyShortcut)

}  // namespace platform
