/*
 * Names the input devices and holds the one in use, in a single state shared by the whole process.
 */
#include "platform/core/InputDevice.h"

namespace platform {

std::string_view inputDeviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard:
            return "keyboard";
        case InputDevice::Mouse:
            return "mouse";
        case InputDevice::Touch:
            return "touch";
        case InputDevice::Gamepad:
            return "gamepad";
        default:
            return "";
    }
}

void ActiveInputDevice::use(InputDevice device) {
    State& s = state();
    // The first use counts as a change even for the keyboard, which is already the default,
    // because `used` is still false. Count is no device and is ignored.
    if (device == InputDevice::Count || (s.used && device == s.device)) return;
    s.device = device;
    s.used = true;
    ++s.changes;
}

void ActiveInputDevice::reset() {
    ++state().changes;
    state().device = InputDevice::Keyboard;
    state().used = false;
}

ActiveInputDevice::State& ActiveInputDevice::state() {
    static State s;
    return s;
}

}  // namespace platform
