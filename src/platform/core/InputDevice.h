#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

enum class InputDevice { Keyboard, Mouse, Touch, Gamepad, Count };

// "keyboard", "mouse", "touch", "gamepad"
std::string_view inputDeviceName(InputDevice device);

// The device the player last played or pressed with, as the backends tell it, so that the interface can
// say which one it listens to. The keyboard until another is used.
class ActiveInputDevice {
  public:
    static InputDevice current() { return state().device; }
    // Whether the player has used any device yet in this process (a start says nothing of the last one).
    static bool used() { return state().used; }
    // Moves on every time the device changes.
    static std::uint32_t changes() { return state().changes; }
    // From a backend, between frames.
    static void use(InputDevice device);
    static void reset();

  private:
    struct State {
        InputDevice device = InputDevice::Keyboard;
        bool used = false;
        std::uint32_t changes = 0;
    };
    static State& state();
};

}  // namespace platform
