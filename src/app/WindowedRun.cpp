#include "app/WindowedRun.h"

#include <cstdio>

#include "app/ExitStatus.h"
#include "app/GameRun.h"

#if SOULRUN_HAS_SDL
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/RecordingsFolder.h"
#include "app/ReplayRun.h"
#include "app/ReplayViewer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#endif

namespace app {

#if SOULRUN_HAS_SDL

namespace {

// A restart of a watched recording is the program again with the same words: a replay starts from a fresh
// process, which holds no state of the run before.
void startAgain() {
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> words;
    for (std::string word; std::getline(cmdline, word, '\0');) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (!words.empty()) execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "soulrun: the replay cannot start again: %s\n", std::strerror(errno));
}

int watchReplay(const RunOptions& given) {
    if (!given.record.empty() || !given.input.empty() || !given.screenshot.empty())
        return fail("--replay plays the recording alone; leave out --record, --input and --screenshot",
                    kExitBadInput);
    RunOptions options = given;
    options.input = given.replay;
    ReplayViewer viewer;
    viewer.setSpeed(given.replaySpeed);
    platform::SdlBackend backend;
    const int status = runReplayOn(options, backend, &viewer);
    if (viewer.restartAsked()) startAgain();
    return status;
}

}  // namespace

int runWindowed(const RunOptions& given) {
    if (!given.replay.empty()) return watchReplay(given);
    RunOptions options = given;
    if (options.record.empty() && options.screenshot.empty() && RecordingsFolder::switchedOn()) {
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

// Keeps the same signature, so callers need no check for SDL; they get a failed exit status.
int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "soulrun: this build has no window; use `soulrun run --headless`\n");
    return kExitFailed;
}

#endif

}  // namespace app
