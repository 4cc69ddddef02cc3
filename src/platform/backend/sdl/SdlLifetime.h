#pragma once
#include <SDL.h>

namespace platform {

// The window, the sound device and the controllers each start and stop their own SDL subsystem; the
// last one to stop also releases what SDL holds for all of them (its D-Bus connection, hints).
inline void quitSdlWhenUnused() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace platform
