#pragma once
// What a backend feeds into the game each frame: pointer contacts in screen pixels (origin top left,
// y downwards) and keys. The SDL backend maps mouse, touch, keyboard and game controller onto these;
// InputPlayback plays scripts and recordings into them.
#include <string>

#include "platform/core/Key.h"
#include "platform/ui/PointerHandler.h"  // the pointers' ids

namespace platform {

class InputSink {
  public:
    virtual ~InputSink() = default;
    virtual void pointerDown(int pointerId, float x, float y) = 0;
    virtual void pointerMove(int pointerId, float x, float y) = 0;
    virtual void pointerUp(int pointerId, float x, float y) = 0;
    // A key by what the layout makes of it (`key`: what the menus and a button's letter go by) and by its
    // place on the keyboard, named as on a US keyboard (`position`: what the game's controls go by). A mouse
    // button or a controller's button is the same key for both.
    virtual void key(Key key, bool down, Key position) = 0;
    // A key that sits where it does on a US keyboard (a script's key, a test's).
    void key(Key key, bool down) { this->key(key, down, key); }
    virtual void appPause(bool paused) = 0;  // focus lost / minimised, and back
    virtual void quitRequested() = 0;
    // A button pressed by its object path, as a headless script asks (no device has such a press).
    virtual void pressButton(const std::string& path) = 0;
    // The game's speed in percent (100, 90, ... 60), as a recording has it from the frame the player
    // changed it on (no device sends it).
    virtual void gameSpeed(int percent) = 0;
    // Whether the move prompts are kept for good (an assist), as a recording has it from the frame the
    // player switched it on (no device sends it).
    virtual void keepPrompts(bool kept) = 0;
};

}  // namespace platform
