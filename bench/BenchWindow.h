// The window the GL benchmarks draw in: a display is needed (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1); without one a benchmark says so and exits 0.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace bench {

// Opens `window` without vsync for the benchmark `name` and prints the GL renderer's name; false, with a
// line saying why the benchmark is skipped, when there is no display or no window.
inline bool openWindow(platform::SdlWindow& window, const char* name) {
    if (!std::getenv("DISPLAY")) {
        std::printf("%s: skipped: no DISPLAY (run under xvfb-run)\n", name);
        return false;
    }
    platform::BackendOptions options;
    options.vsync = false;
    options.title = name;
    std::string error;
    if (!window.open(options, error)) {
        std::printf("%s: skipped: %s\n", name, error.c_str());
        return false;
    }
    std::printf("GL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

}  // namespace bench
