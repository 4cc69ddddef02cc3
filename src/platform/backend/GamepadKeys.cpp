#include "platform/backend/GamepadKeys.h"

#include "platform/core/InputDevice.h"

namespace platform {

namespace {

struct ButtonKeys {
    PadButton button;
    Key first;
    Key second = Key::Unknown;
};

// held, the south button is the ghost effect; pressed on a panel, its focused or default button
constexpr ButtonKeys kButtonKeys[] = {
    {PadButton::DpadUp, Key::Up},
    {PadButton::DpadDown, Key::Down},
    {PadButton::DpadLeft, Key::A},
    {PadButton::LeftShoulder, Key::A},
    {PadButton::DpadRight, Key::D},
    {PadButton::RightShoulder, Key::D},
    {PadButton::South, Key::Enter, Key::Space},
    {PadButton::East, Key::Escape},
    {PadButton::Start, Key::Escape},
};

const ButtonKeys* keysOf(PadButton button) {
    for (const ButtonKeys& keys : kButtonKeys)
        if (keys.button == button) return &keys;
    return nullptr;
}

void sendKeys(const ButtonKeys& keys, bool down, InputSink& sink) {
    sink.key(keys.first, down);
    if (keys.second != Key::Unknown) sink.key(keys.second, down);
}

}  // namespace

void GamepadKeys::button(PadButton button, bool down, InputSink& sink) {
    const auto index = static_cast<std::size_t>(button);
    if (index >= held_.size() || held_[index] == down) return;
    const ButtonKeys* keys = keysOf(button);
    if (!keys) return;
    held_[index] = down;
    if (down) ActiveInputDevice::use(InputDevice::Gamepad);
    sendKeys(*keys, down, sink);
}

void GamepadKeys::axis(PadAxis axis, float value, InputSink& sink) {
    if (axis == PadAxis::LeftX) stick(stickX_, value, Key::A, Key::D, sink);
    if (axis == PadAxis::LeftY) stick(stickY_, value, Key::Up, Key::Down, sink);
}

void GamepadKeys::stick(int& held, float value, Key negative, Key positive, InputSink& sink) {
    int next = held;
    if (value <= -kStickPress) {
        next = -1;
    } else if (value >= kStickPress) {
        next = 1;
    } else if (value > -kStickRelease && value < kStickRelease) {
        next = 0;
    }
    if (next == held) return;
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
    stick(stickX_, 0.0f, Key::A, Key::D, sink);
    stick(stickY_, 0.0f, Key::Up, Key::Down, sink);
}

}  // namespace platform
