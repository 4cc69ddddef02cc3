#pragma once
// What a backend feeds into the game each frame: pointer contacts in screen pixels (origin top left,
// y downwards) and keys. The SDL backend maps mouse, touch, keyboard and game controller onto these;
// InputPlayback plays scripts and recordings into them.
#include <string>

#include "platform/core/Key.h"

namespace platform {

class InputSink {
  public:
    virtual ~InputSink() = default;
    virtual void pointerDown(int pointerId, float x, float y) = 0;
    virtual void pointerMove(int pointerId, float x, float y) = 0;
    virtual void pointerUp(int pointerId, float x, float y) = 0;
    virtual void key(Key key, bool down) = 0;
    virtual void appPause(bool paused) = 0;  // focus lost / minimised, and back
    virtual void quitRequested() = 0;
    // A button pressed by its object path, as a headless script asks (no device has such a press).
    virtual void pressButton(const std::string& path) = 0;
};

}  // namespace platform
