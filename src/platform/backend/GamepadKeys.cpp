/*
 * Turns button states and axis values into key presses and releases. The last state of each
 * button, stick axis and trigger is kept here, and the sink hears only changes, so a backend may
 * repeat a report freely. Buttons go through a table, while the left stick and the triggers go
 * through thresholds. The right stick's axes match no branch and press nothing.
 */
#include "platform/backend/GamepadKeys.h"

#include "platform/core/InputDevice.h"

namespace platform {

namespace {

struct ButtonKey {
    PadButton button;
    Key key;
};

constexpr ButtonKey kButtonKeys[] = {
    {PadButton::South, Key::PadA},
    {PadButton::East, Key::PadB},
    {PadButton::West, Key::PadX},
    {PadButton::North, Key::PadY},
    {PadButton::Back, Key::PadBack},
    {PadButton::Start, Key::PadStart},
    {PadButton::LeftShoulder, Key::PadLB},
    {PadButton::RightShoulder, Key::PadRB},
    {PadButton::LeftStick, Key::PadLeftStick},
    {PadButton::RightStick, Key::PadRightStick},
    {PadButton::DpadUp, Key::PadUp},
    {PadButton::DpadDown, Key::PadDown},
    {PadButton::DpadLeft, Key::PadLeft},
    {PadButton::DpadRight, Key::PadRight},
};

Key keyOf(PadButton button) {
    for (const ButtonKey& k : kButtonKeys)
        if (k.button == button) return k.key;
    return Key::Unknown;
}

}  // namespace

void GamepadKeys::button(PadButton button, bool down, InputSink& sink) {
    const auto index = static_cast<std::size_t>(button);
    // The range check comes first because held_ is indexed right after it.
    if (index >= held_.size() || held_[index] == down) return;
    const Key key = keyOf(button);
    // A button without a table row, such as Guide, stops here before it is marked as held, so
    // releaseAll() never meets it.
    if (key == Key::Unknown) return;
    held_[index] = down;
    if (down) ActiveInputDevice::use(InputDevice::Gamepad);
    sink.key(key, down, key);
}

void GamepadKeys::axis(PadAxis axis, float value, InputSink& sink) {
    if (axis == PadAxis::LeftX) stick(stickX_, value, Key::StickLeft, Key::StickRight, sink);
    if (axis == PadAxis::LeftY) stick(stickY_, value, Key::StickUp, Key::StickDown, sink);
    if (axis == PadAxis::LeftTrigger) trigger(leftTrigger_, value, Key::PadLT, sink);
    if (axis == PadAxis::RightTrigger) trigger(rightTrigger_, value, Key::PadRT, sink);
}

void GamepadKeys::trigger(bool& held, float value, Key key, InputSink& sink) {
    // Between the two thresholds the trigger keeps its state: 0.3 keeps a held one down but does
    // not press a free one.
    const bool next = held ? !(value < kTriggerRelease) : value >= kTriggerPress;
    if (next == held) return;
    held = next;
    if (next) ActiveInputDevice::use(InputDevice::Gamepad);
    sink.key(key, next, key);
}

void GamepadKeys::stick(int& held, float value, Key negative, Key positive, InputSink& sink) {
    // Values between the thresholds match no branch and keep the held key: 0.6 presses, 0.3 still
    // holds, 0.2 lets go.
    int next = held;
    if (value <= -kStickPress) {
        next = -1;
    } else if (value >= kStickPress) {
        next = 1;
    } else if (value > -kStickRelease && value < kStickRelease) {
        next = 0;
    }
    if (next == held) return;
    // The old key goes up before the new one goes down, so a jump from 0.6 to -0.6 never holds
    // both directions.
    if (held != 0) sink.key(held < 0 ? negative : positive, false);
    if (next != 0) {
        ActiveInputDevice::use(InputDevice::Gamepad);
        sink.key(next < 0 ? negative : positive, true);
    }
    held = next;
}

void GamepadKeys::releaseAll(InputSink& sink) {
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) button(static_cast<PadButton>(i), false, sink);
    stick(stickX_, 0.0f, Key::StickLeft, Key::StickRight, sink);
    stick(stickY_, 0.0f, Key::StickUp, Key::StickDown, sink);
    trigger(leftTrigger_, 0.0f, Key::PadLT, sink);
    trigger(rightTrigger_, 0.0f, Key::PadRT, sink);
}

}  // namespace platform
