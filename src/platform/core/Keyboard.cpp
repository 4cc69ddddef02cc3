#include "platform/core/Keyboard.h"

namespace platform {

std::array<Keyboard::KeyState, static_cast<std::size_t>(Key::Count)>& Keyboard::state() {
    static std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys{};
    return keys;
}

void Keyboard::set(Key key, bool down) {
    KeyState& k = state()[index(key)];
    if (down && !k.down) {
        k.pressed = true;
        ++k.presses;
    }
    if (!down && k.down) k.released = true;
    k.down = down;
}

void Keyboard::endFrame() {
    for (KeyState& k : state()) {
        k.pressed = k.released = false;
        k.presses = 0;
    }
}

void Keyboard::reset() {
    state().fill(KeyState{});
}

}  // namespace platform
