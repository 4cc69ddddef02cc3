/*
 * Replays a stored event as the sink call it was written from, and tells which device a press
 * belongs to. Both work from the event's kind, which decides which of the other fields mean
 * anything.
 */
#include "platform/backend/InputEvent.h"

#include "platform/backend/InputSink.h"

namespace platform {

void InputEvent::sendTo(InputSink& sink) const {
    switch (kind) {
        case Kind::PointerDown:
            sink.pointerDown(pointerId, position.x, position.y);
            break;
        case Kind::PointerMove:
            sink.pointerMove(pointerId, position.x, position.y);
            break;
        case Kind::PointerUp:
            sink.pointerUp(pointerId, position.x, position.y);
            break;
        case Kind::Key:
            sink.key(key, down, place);
            break;
        case Kind::AppPause:
            // The down field does double duty here: true stands for paused, false for resumed.
            sink.appPause(down);
            break;
        case Kind::Quit:
            sink.quitRequested();
            break;
        case Kind::PressButton:
            sink.pressButton(path);
            break;
        case Kind::GameSpeed:
            sink.gameSpeed(percent);
            break;
        case Kind::KeepPrompts:
            sink.keepPrompts(down);
            break;
        case Kind::Screen:
            break;
    }
}

std::optional<InputDevice> InputEvent::device() const {
    if (kind == Kind::PointerDown)
        return pointerId == kMousePointerId ? InputDevice::Mouse : InputDevice::Touch;
    // The place on the keyboard wins over the layout's key, so a press the layout could not name
    // still counts; the key decides only when no place is known.
    const Key pressed = place != Key::Unknown ? place : key;
    if (kind != Kind::Key || !down || pressed == Key::Unknown) return std::nullopt;
    if (isPadKey(pressed)) return InputDevice::Gamepad;
    return isMouseKey(pressed) ? InputDevice::Mouse : InputDevice::Keyboard;
}

}  // namespace platform
