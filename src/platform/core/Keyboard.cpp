/*
 * Keeps key state in function-local statics: set() and setPlace() record changes between frames,
 * and endFrame() wipes the frame's edges and counts but leaves held keys down.
 */
#include "platform/core/Keyboard.h"

namespace platform {

std::array<Keyboard::KeyState, static_cast<std::size_t>(Key::Count)>& Keyboard::state() {
    static std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys{};
    return keys;
}

void Keyboard::set(Key key, bool down) {
    KeyState& k = state()[index(key)];
    // A repeated down while held adds nothing; down, up, down within one frame gives presses 2,
    // with pressed and released both true.
    if (down && !k.down) {
        k.pressed = true;
        ++k.presses;
    }
    if (!down && k.down) k.released = true;
    k.down = down;
}

std::array<bool, static_cast<std::size_t>(Key::Count)>& Keyboard::placesDown() {
    static std::array<bool, static_cast<std::size_t>(Key::Count)> places{};
    return places;
}

Key& Keyboard::firstPlace() {
    static Key first = Key::Unknown;
    return first;
}

void Keyboard::setPlace(Key place, bool down) {
    bool& held = placesDown()[index(place)];
    // Later presses cannot replace the first until endFrame() clears it.
    if (down && !held && firstPlace() == Key::Unknown) firstPlace() = place;
    held = down;
}

void Keyboard::endFrame() {
    firstPlace() = Key::Unknown;
    for (KeyState& k : state()) {
        k.pressed = k.released = false;
        k.presses = 0;
    }
}

void Keyboard::reset() {
    state().fill(KeyState{});
    placesDown().fill(false);
    firstPlace() = Key::Unknown;
}

}  // namespace platform
