#pragma once
// What a backend feeds into the game each frame: pointer contacts in screen pixels (origin top left,
// y downwards) and keys. The SDL backend maps mouse, touch, keyboard and game controller onto these.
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
};

}  // namespace platform
