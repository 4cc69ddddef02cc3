#include "app/WindowedRun.h"

#include <cstdio>

#include "app/ExitStatus.h"
#include "app/GameRun.h"

#if SOULRUN_HAS_SDL
#include "platform/backend/sdl/SdlBackend.h"
#endif

namespace app {

#if SOULRUN_HAS_SDL

int runWindowed(const RunOptions& options) {
    FramePacing pacing;
    if (!options.screenshot.empty()) {
        // a screenshot is of a known frame: fixed frames, whatever the machine's speed
        pacing.fixedFrameSeconds = 1.0f / 60.0f;
        pacing.frameLimit = static_cast<std::uint64_t>(std::max(1, options.frames));
    }
    platform::SdlBackend backend;
    return runGame(options, backend, pacing, true);
}

#else

int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "soulrun: this build has no window; use `soulrun run --headless`\n");
    return kExitFailed;
}

#endif

}  // namespace app
