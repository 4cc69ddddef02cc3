/*
 * Turns a key name from scene data into a key and presses the button on the same object when that
 * key goes down, leaving the focus keys to the navigator.
 */
#include "platform/ui/KeyShortcut.h"
#include "platform/core/ShortText.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace platform {

bool KeyShortcut::isFocusKey(Key key) {
    return key == Key::Enter || key == Key::Escape || key == Key::Backspace;
}

void KeyShortcut::setKey(std::string name) {
    // Stored before the check, so a failed call leaves Unknown, which update() ignores, and not
    // the earlier key.
    key_ = keyFromName(name);
    if (key_ == Key::Unknown) throw std::invalid_argument("unknown key " + quotedShort(name));
}

void KeyShortcut::update() {
    // the focus keys press one button each, the one on top, through the FocusNavigator
    if (key_ == Key::Unknown || isFocusKey(key_) || !Keyboard::wasPressed(key_)) return;
    // Without a button on the object the key does nothing.
    if (Button* button = gameObject().getComponent<Button>()) button->press();
}

namespace {
void describeKeyShortcut(Schema<KeyShortcut>& s) {
    s.property("key", &KeyShortcut::setKey, &KeyShortcut::keyText);
}
}  // namespace
SOULRUN_COMPONENT(KeyShortcut, describeKeyShortcut)

}  // namespace platform
