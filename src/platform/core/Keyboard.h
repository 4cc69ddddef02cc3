#pragma once
#include <array>

#include "platform/core/Key.h"

namespace platform {

// The keyboard as the game reads it: keys held, and keys pressed or released in the current frame.
class Keyboard {
  public:
    static bool isDown(Key key) { return state()[index(key)].down; }
    static bool wasPressed(Key key) { return state()[index(key)].pressed; }
    static bool wasReleased(Key key) { return state()[index(key)].released; }
    // How many times the key went down in the current frame: two quick taps between two frames are two.
    static int timesPressed(Key key) { return state()[index(key)].presses; }

    // From the backend or a scripted run, between frames.
    static void set(Key key, bool down);
    // Called once a frame after the game has read the keys.
    static void endFrame();
    static void reset();

  private:
    struct KeyState {
        bool down = false, pressed = false, released = false;
        int presses = 0;
    };
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::array<KeyState, static_cast<std::size_t>(Key::Count)>& state();
};

}  // namespace platform
