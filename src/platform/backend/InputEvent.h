#pragma once
// One call of InputSink written down as data: what input scripts and recordings hold, and what a backend's
// InputPlayback hands the game when its time comes.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/InputDevice.h"
#include "platform/core/Key.h"

namespace platform {

class InputSink;

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Key,
        AppPause,
        Quit,
        PressButton,
        Screen,
        GameSpeed,
        KeepPrompts
    };
    Kind kind = Kind::PointerDown;
    int pointerId = 0;
    glm::vec2 position{0.0f};  // pointers: screen pixels, origin top left, y downwards; Screen: the size
    Key key = Key::Unknown;
    Key place = Key::Unknown;  // Key: its place on the keyboard (InputSink::key)
    bool down = false;  // Key: pressed, else released; AppPause: paused, else resumed; KeepPrompts: kept
    std::string path;   // PressButton: the button's object path
    int percent = 100;  // GameSpeed

    // The sink's call this event stands for. A Screen event is no call: the backend that plays it takes
    // the size (a replay's screen is the window's).
    void sendTo(InputSink& sink) const;
    // The device a player uses to make this event, as the backends tell it (ActiveInputDevice): a pressed
    // key by its kind, a pointer put down by its id; nothing for the rest (a release, a move, a pause).
    std::optional<InputDevice> device() const;
};

// An event and when it is due: in seconds of the run for a script, as the frame before which it reached
// the game for a recording.
struct TimedInput {
    double at = 0.0;
    InputEvent event;
};

}  // namespace platform
