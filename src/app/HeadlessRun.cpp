/*
 * Checks the frame rate and run length, hands an input that is a recording to the replay, and
 * otherwise turns the options into a fixed pacing and runs the game on a headless backend. The
 * checks come first because the pacing divides by the rate and multiplies it by the length.
 */
#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/ExitStatus.h"
#include "app/GameRun.h"
#include "app/ReplayRun.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace app {

namespace {
constexpr double kMaxRunSeconds = 86400.0;
}

int runHeadless(const RunOptions& options) {
    // written so that NaN fails each test too
    if (!(options.fps > 0.0 && options.fps <= 10000.0)) {
        std::fprintf(stderr, "soulrun: --fps must be above 0 and at most 10000\n");
        return kExitBadInput;
    }
    if (!(options.seconds >= 0.0 && options.seconds <= kMaxRunSeconds)) {
        std::fprintf(stderr, "soulrun: --seconds must be from 0 to 86400 (a day)\n");
        return kExitBadInput;
    }
    if (!options.input.empty() && isRecordingFile(options.input)) return runReplay(options);
    FramePacing pacing;
    pacing.fixedFrameSeconds = static_cast<float>(1.0 / options.fps);
    // Rounding absorbs the error of the floating-point product: 2.5 seconds at 30 frames per
    // second gives a limit of 75 frames.
    pacing.frameLimit = static_cast<std::uint64_t>(std::llround(options.seconds * options.fps));
    // a scripted run opens no browser: the page it would open goes to the log
    platform::Application::setUrlOpener([](const std::string& url) {
        platform::Log::info("open web page " + url);
        return true;
    });
    platform::HeadlessBackend backend;
    return runGame(options, backend, pacing, false);
}

}  // namespace app
