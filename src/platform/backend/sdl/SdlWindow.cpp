/*
 * Opens the desktop window with its GL context and takes both down again. Opening goes in steps,
 * from SDL's video through the driver check, window and context to the GL version; a step that
 * fails leaves a one-line error and nothing half open, while a missing icon is only a warning. A
 * repeated open and the destructor share one teardown. The window and drawable sizes are cached,
 * so the pixel scale is only as fresh as the last refresh.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include "platform/backend/gl/PictureFile.h"
#include "platform/backend/sdl/QuietStderr.h"
#include "platform/backend/sdl/SdlLifetime.h"
#include "platform/backend/sdl/SystemLeaks.h"

#include <optional>
#include <string_view>

#include <epoxy/gl.h>
#include "platform/core/DefaultScreen.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr const char* kHeadlessHint = "; to play without a window: soulrun run --headless";

// The game's icon on the window (the task bar's and the switcher's), textures/icon.png of the content; a
// window without it is still a window, told once.
void showIcon(SDL_Window* window, const std::string& contentDir) {
    const std::string file = contentDir + "/textures/icon.png";
    std::string problem;
    std::optional<Picture> icon = readPicture(file, problem);
    if (!icon) {
        Log::warning(file + ": " + problem + "; the window has no icon");
        return;
    }
    // The surface borrows the picture's pixels, so the picture must outlive it; a row is four
    // bytes a pixel, 256 for an icon 64 wide. SDL keeps its own copy for the window, so the
    // surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height,
                                                              32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const BackendOptions& options, std::string& error) {
    close();
    std::optional<QuietStderr> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        quiet.reset();
        error = std::string("no display (") + SDL_GetError() + ")" + kHeadlessHint;
        return false;
    }
    quiet.reset();
    // Set only once the start has succeeded, so that close gives back just what was taken.
    videoInit_ = true;
    // Without a display SDL falls back to drawing offscreen, which would run the game unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // Either driver passes only if the environment asks for that very one: dummy found with dummy
    // requested goes on, dummy found with nothing requested is an error.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        error =
            std::string("no display (SDL found only its ") + std::string(driver) + " driver)" + kHeadlessHint;
        close();
        return false;
    }
    // SDL reads these attributes while it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hiddenWindow) flags |= SDL_WINDOW_HIDDEN;
    // Each side falls back by itself: 1920 by 0 opens 1920 wide at the default height.
    const int width = options.width > 0 ? options.width : kDefaultScreenSize.x;
    const int height = options.height > 0 ? options.height : kDefaultScreenSize.y;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + kHeadlessHint;
        close();
        return false;
    }
    showIcon(window_, options.contentDir);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")" + kHeadlessHint;
        close();
        return false;
    }
    // The version is ten times the major number plus the minor, so 3.2 reads as 32 and is refused.
    // Asking needs a current context, which creating it has just provided.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + " is too old, 3.3 is needed" + kHeadlessHint;
        close();
        return false;
    }
    keepGlDriverLoadedForLeakChecks();
    // -1 asks for adaptive vsync, where a late frame is shown at once; a driver that refuses it
    // gets plain vsync.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    refreshSize();
    return true;
}

// Undoes open in reverse, the context before its window and both before the video subsystem.
// Whatever was never made is skipped and the rest is cleared, so it may run after a partial open
// or twice.
void SdlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInit_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        quitSdlWhenUnused();
    }
    videoInit_ = false;
}

void SdlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void SdlWindow::refreshSize() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
    SDL_GL_GetDrawableSize(window_, &drawableSize_.x, &drawableSize_.y);
}

glm::vec2 SdlWindow::pixelScale() const {
    // Sizes are zero until the first refresh, and a scale of 1 avoids dividing by them. A window
    // of 800 by 600 with a drawable of 1600 by 1200 gives 2 and 2.
    if (windowSize_.x <= 0 || windowSize_.y <= 0) return {1.0f, 1.0f};
    return glm::vec2(drawableSize_) / glm::vec2(windowSize_);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace platform
