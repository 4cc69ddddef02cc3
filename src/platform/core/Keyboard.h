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

    // The first key pressed in the current frame by its place on the keyboard (a mouse or controller
    // button as itself); Key::Unknown when none was.
    static Key firstPlacePressed() { return firstPlace(); }

    // From the backend or a scripted run, between frames: a key by what it types, and by its place.
    static void set(Key key, bool down);
    static void setPlace(Key place, bool down);
    // Called once a frame after the game has read the keys.
    static void endFrame();
    static void reset();

  private:
    struct KeyState {
        bool down = false, pressed = false, released = false;
        int presses = 0;
    };
    static std::size_t index(Key key) { return key < Key::Count ? static_cast<std::size_t>(key) : 0; }
    static std::array<KeyState, static_cast<std::size_t>(Key::Count)>& state();
    static std::array<bool, static_cast<std::size_t>(Key::Count)>& placesDown();
    static Key& firstPlace();
};

}  // namespace platform
