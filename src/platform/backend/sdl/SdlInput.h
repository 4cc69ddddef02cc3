#pragma once
// Turns SDL events into the game's input: the mouse is pointer 0 and each finger a pointer from 1 on,
// in drawable pixels; keyboard and game controller become keys; focus and minimising become app pause.
#include <array>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/backend/InputSink.h"
#include "platform/core/DefaultScreen.h"

namespace platform {

class SdlInput {
  public:
    static constexpr int kMouseId = 0;
    static constexpr int kMaxFingers = 10;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Starts the game-controller subsystem; without it keyboard, mouse and touch still work.
    void openControllers();

    // Window units to drawable pixels, from the window's current sizes.
    void setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    void handle(const SDL_Event& event, InputSink& sink);

    static Key keyFromSdl(SDL_Keycode key);
    // The key code that stands for a key (SDLK_UNKNOWN for none).
    static SDL_Keycode sdlFromKey(Key key);

  private:
    struct Finger {
        bool active = false;
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        glm::vec2 last{0.0f};
    };

    void handleWindow(const SDL_WindowEvent& event, InputSink& sink);
    void handleMouseButton(const SDL_MouseButtonEvent& event, bool down, InputSink& sink);
    void handleFinger(const SDL_TouchFingerEvent& event, InputSink& sink);
    void handleControllerButton(Uint8 button, bool down, InputSink& sink);
    void handleControllerAxis(Uint8 axis, Sint16 value, InputSink& sink);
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
    int stickX_ = 0;  // -1, 0, 1: which key the left stick holds down
    int stickY_ = 0;
    bool controllersInit_ = false;
};

}  // namespace platform
