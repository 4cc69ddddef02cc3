#pragma once
// Turns SDL events into the game's input: the mouse is pointer 0 and each finger a pointer from 1 on,
// in drawable pixels; keyboard and game controller become keys; focus and minimising become app pause.
#include <array>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/backend/GamepadKeys.h"
#include "platform/backend/InputSink.h"
#include "platform/core/DefaultScreen.h"

namespace platform {

class SdlInput {
  public:
    static constexpr int kMouseId = kMousePointerId;
    static constexpr int kMaxFingers = 10;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    static constexpr int kMaxControllers = 8;

    // Starts the game-controller subsystem, with the mappings of the database file in `configDir` or the
    // one SDL_GAMECONTROLLERCONFIG_FILE names (a bad file is one warning); without it keyboard, mouse and
    // touch still work. Controllers plugged in then or later are opened as SDL reports them, and closed
    // when they go.
    void openControllers(const std::filesystem::path& configDir);
    // Controllers open now.
    int openControllerCount() const;

    // Window units to drawable pixels, from the window's current sizes.
    void setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    void handle(const SDL_Event& event, InputSink& sink);

    // A key by what it types, and by where it sits (named as on a US keyboard).
    static Key keyFromSdl(SDL_Keycode key);
    static Key keyFromScancode(SDL_Scancode place);
    // The key code that stands for a key, and its place (SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN for none).
    static SDL_Keycode sdlFromKey(Key key);
    static SDL_Scancode scancodeFromKey(Key key);
    // The key the player's layout puts at a place, for keyLabel (empty where it cannot tell).
    static std::string layoutLabel(Key position);

  private:
    struct Finger {
        bool active = false;
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        glm::vec2 last{0.0f};
    };

    void handleWindow(const SDL_WindowEvent& event, InputSink& sink);
    void handleMouseButton(const SDL_MouseButtonEvent& event, bool down, InputSink& sink);
    void handleWheel(const SDL_MouseWheelEvent& event, InputSink& sink);
    void handleFinger(const SDL_TouchFingerEvent& event, InputSink& sink);
    struct Controller {
        SDL_JoystickID id = -1;
        SDL_GameController* handle = nullptr;  // null for one whose events come without our opening it
        GamepadKeys keys;
    };

    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID id, InputSink& sink);
    // The controller's slot, taken on its first event; null when every slot is taken.
    Controller* controller(SDL_JoystickID id);
    void setPaused(bool paused, InputSink& sink);
    void liftAll(InputSink& sink);
    glm::vec2 fromWindow(int x, int y) const {
        return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale_;
    }

    glm::vec2 scale_{1.0f};
    glm::vec2 drawable_{kDefaultScreenSize};
    bool paused_ = false;
    bool mouseDown_ = false;
    glm::vec2 mouseLast_{0.0f};
    std::array<Finger, kMaxFingers> fingers_{};
    std::array<Controller, kMaxControllers> controllers_{};
    bool controllersInit_ = false;
};

}  // namespace platform
