#include "app/GameRun.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AdOptions.h"
#include "app/BestRunCheck.h"
#include "app/BestRunKeeper.h"
#include "app/ExitStatus.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RecordedStart.h"
#include "app/RunRecorder.h"
#include "app/StateDump.h"
#include "app/StopSignals.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "progression/BestRuns.h"

namespace app {

namespace {

// A start that came from a recording's header is the recording's fault: the line names the file and the
// header's field rather than a flag the user never gave ("--ad-fill: ..." is the header's "ads" "fill").
std::string startError(const RunOptions& options, const std::string& error) {
    if (options.recording.empty()) return error;
    std::string what = error;
    if (what.starts_with("--ad-") && what.find(':') != std::string::npos)
        what = "\"ads\": \"" + what.substr(5, what.find(':') - 5) + "\"" + what.substr(what.find(':'));
    return options.recording + ": header: " + what;
}

// "Watch best run": the kept recording in a window of its own, beside the game's, which goes on.
void watchInAWindow(const std::filesystem::path& recording) {
    static platform::ChildProcess watching;
    if (watching.running()) return;  // one at a time
    if (!watching.start("/proc/self/exe", {"soulrun", "play", "--replay", recording.string(), "--content-dir",
                                           platform::ContentDirectory::path().string()}))
        platform::Log::warning("the best run cannot be watched: the game could not start a window for it");
}

bool pressesByPath(const std::vector<platform::TimedInput>& script) {
    return std::any_of(script.begin(), script.end(), [](const platform::TimedInput& input) {
        return input.event.kind == platform::InputEvent::Kind::PressButton;
    });
}

}  // namespace

int runGame(const RunOptions& options, platform::Backend& backend, const FramePacing& pacing, bool windowed) {
    // a scene that is not in the list is bad input whether or not a window can be had
    GameSession session(platform::ContentDirectory::path(), {options.width, options.height});
    session.setAutoplay(options.autoplay);
    std::string error;
    if (!configureAdNetwork(options, windowed, session.ads().settings(), error))
        return fail(startError(options, error), kExitBadInput);
    const platform::SceneEntry* scene = nullptr;
    try {
        scene = &session.findStartScene(options.scene);
    } catch (const platform::ContentError& e) {
        return fail(e.what(), kExitFailed);
    } catch (const std::runtime_error& e) {
        return fail(startError(options, e.what()), kExitBadInput);
    }

    // runs kept on other content are checked before a level can show one, and a run a crash left unfinished
    // goes before the level's next run writes over it (a replay keeps nothing of its own)
    if (options.recording.empty()) {
        checkBestRuns(session.scenes(), platform::ContentDirectory::path());
        BestRuns::removeUnfinished();
    }

    platform::BackendOptions backendOptions;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    backendOptions.fullscreen = options.fullscreen;
    backendOptions.captureFrames = !options.screenshot.empty();
    backendOptions.contentDir = platform::ContentDirectory::path().string();
    backendOptions.configDir = platform::defaultConfigDirectory().string();
    if (!backend.open(backendOptions, error)) return fail(error, kExitFailed);
    const glm::vec2 screen = backend.screenSize();
    session.setScreen(screen);

    if (!options.input.empty()) {
        std::vector<platform::TimedInput> script;
        try {
            script = readInputScript(options.input, screen, pacing.fixedFrameSeconds.value_or(1.0f / 60.0f));
        } catch (const std::runtime_error& e) {
            return fail(e.what(), kExitBadInput);
        }
        if (windowed && pressesByPath(script))
            return fail(options.input +
                            ": a click by object path is for headless runs; in the window press where the "
                            "button is",
                        kExitBadInput);
        backend.playback().playScript(std::move(script));
    }

    // the data directory as it is before the scene loads, which may write the save file
    const RecordingHeader start =
        options.record.empty()
            ? RecordingHeader{}
            : recordedStart(options, scene->number, backend.screenSize(), session.ads().settings());
    try {
        session.start(*scene);
    } catch (const platform::ContentError& e) {
        return fail(e.what(), kExitFailed);
    }

    FramePacing paced = pacing;
    if (paced.capAtRefreshRate)
        paced.maxFramesPerSecond =
            backend.refreshRate() > 0 ? backend.refreshRate() : FramePacing::kUnknownRefreshFps;
    FrameLoop loop(session, backend, paced);
    BestRunKeeper keeper(session, loop.input(), options);
    keeper.setWatcher(windowed ? watchInAWindow : [](const std::filesystem::path& recording) {
        platform::Log::info("watch best run " + recording.string());
    });
    keeper.afterFrame();
    loop.setBestRunKeeper(&keeper);
    RunRecorder recorder(keeper.sink());
    if (!options.record.empty()) {
        if (!recorder.open(options.record, start, error)) return fail(error, kExitBadInput);
        loop.setRecorder(&recorder);
    }
    loop.run();
    backend.endRun();
    recorder.close();
    if (StopSignals::received()) return kExitFailed;  // stopped from outside: no dump of a run cut short

    if (!options.screenshot.empty() && !backend.screenshot(options.screenshot, error))
        return fail(error, kExitFailed);
    if (!options.dumpState.empty() && !writeStateDump(session, options.dumpState, error, options.watch))
        return fail(error, kExitFailed);
    return kExitOk;
}

}  // namespace app
