#pragma once
// The game's window with an OpenGL 3.3 core context, vsync and high-DPI drawable.
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/backend/Backend.h"

namespace platform {

class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with one line naming --headless when there is no display or no GL 3.3 context.
    bool open(const BackendOptions& options, std::string& error);
    bool isOpen() const { return context_ != nullptr; }

    void swap();
    // Re-reads the window and drawable sizes; after a resize or a move to another screen.
    void refreshSize();

    glm::ivec2 windowSize() const { return windowSize_; }
    glm::ivec2 drawableSize() const { return drawableSize_; }
    // Drawable pixels per window unit, for mapping mouse positions.
    glm::vec2 pixelScale() const;
    Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    // Refresh rate of the display the window is on, in hertz; 0 when the system does not say.
    int refreshRate() const;

  private:
    void close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoInit_ = false;
    glm::ivec2 windowSize_{0};
    glm::ivec2 drawableSize_{0};
};

}  // namespace platform
