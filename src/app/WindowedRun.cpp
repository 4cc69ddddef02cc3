#include "app/WindowedRun.h"

#include <cstdio>

#include "app/ExitStatus.h"
#include "app/GameRun.h"

#if SOULRUN_HAS_SDL
#include "app/RecordingsFolder.h"
#include "frontend/RecordRunsSetting.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#endif

namespace app {

#if SOULRUN_HAS_SDL

int runWindowed(const RunOptions& given) {
    RunOptions options = given;
    if (options.record.empty() && options.screenshot.empty() && RecordRunsSetting::on()) {
        // the settings page's "Record runs"
        std::string error;
        options.record = RecordingsFolder::inStateDirectory().nextFile(std::time(nullptr), error).string();
        if (options.record.empty())
            platform::Log::warning(error + "; this run is not recorded");
        else
            platform::Log::debug("recording this run into " + options.record);
    }
    FramePacing pacing;
    if (!options.screenshot.empty()) {
        // a screenshot is of a known frame: fixed frames, whatever the machine's speed
        pacing.fixedFrameSeconds = 1.0f / 60.0f;
        pacing.frameLimit = static_cast<std::uint64_t>(std::max(1, options.frames));
    }
    platform::SdlBackend backend;
    // the cap needs the open window's display: runGame sets it from the backend when it is not given
    pacing.maxFramesPerSecond = pacing.fixedFrameSeconds ? 0 : options.maxFps;
    pacing.capAtRefreshRate = !pacing.fixedFrameSeconds && options.maxFps == 0;
    return runGame(options, backend, pacing, true);
}

#else

int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "soulrun: this build has no window; use `soulrun run --headless`\n");
    return kExitFailed;
}

#endif

}  // namespace app
