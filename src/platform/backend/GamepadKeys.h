#pragma once
// One game controller as the game's keys, the same for every backend: each button is a key of its own
// (Key::PadA, Key::PadUp, ...), the left stick presses Key::StickUp, StickDown, StickLeft and StickRight,
// and each trigger pulled far enough presses Key::PadLT or Key::PadRT.
// The key mapper plays the controls bound to them and gives the menus their keys (the d-pad and stick
// move the focus, the south button presses, the east button goes back).
// A backend names its device's buttons and axes in these terms; a controller that goes away lets go of
// every key it holds. A press makes the gamepad the active device.
#include <array>

#include "platform/backend/InputSink.h"

namespace platform {

enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftStick,  // the sticks pressed in
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

class GamepadKeys {
  public:
    // The stick presses a key past the first share of its travel and lets go below the second, so it
    // does not chatter.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.25f;
    // A trigger is a button past half its pull, let go again below a fifth: a finger resting on it, or
    // a worn trigger that does not spring back to 0, presses nothing.
    static constexpr float kTriggerPress = 0.5f;
    static constexpr float kTriggerRelease = 0.2f;

    void button(PadButton button, bool down, InputSink& sink);
    // `value` from -1 to 1 for the sticks, whose y grows downwards as the screen's does; from 0 (let go)
    // to 1 (pulled all the way) for the triggers.
    void axis(PadAxis axis, float value, InputSink& sink);
    // The controller is gone: every key it holds is let go.
    void releaseAll(InputSink& sink);

  private:
    void stick(int& held, float value, Key negative, Key positive, InputSink& sink);
    void trigger(bool& held, float value, Key key, InputSink& sink);

    std::array<bool, static_cast<std::size_t>(PadButton::Count)> held_{};
    int stickX_ = 0;  // -1, 0, 1: which key the left stick holds down
    int stickY_ = 0;
    bool leftTrigger_ = false;
    bool rightTrigger_ = false;
};

}  // namespace platform
