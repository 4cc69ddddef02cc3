/*
 * Prepares a run in a window and hands it to runGame(). It settles the recording file first, then
 * the frame pacing, and last turns an input script into events scheduled on the backend, so that
 * they are in place before the game starts. In a build without SDL the same entry point just
 * reports that there is no window.
 */
#include "app/WindowedRun.h"

#include <cstdio>

#include "app/ExitStatus.h"
#include "app/GameRun.h"

#if SOULRUN_HAS_SDL
#include <stdexcept>

#include "app/InputScript.h"
#include "app/RecordingsFolder.h"
#include "frontend/RecordRunsSetting.h"
#include "platform/backend/sdl/SdlBackend.h"
#endif

namespace app {

#if SOULRUN_HAS_SDL

namespace {

// A script's actions as the window's own input: the mouse for pointer contacts, the keyboard for keys.
std::vector<platform::ScheduledInput> windowInput(const std::vector<ScriptAction>& actions,
                                                  std::string& error) {
    using Kind = platform::ScheduledInput::Kind;
    // Time, position and key are copied for every action, whatever its kind; the kind tells which
    // of them matter.
    std::vector<platform::ScheduledInput> out;
    for (const ScriptAction& a : actions) {
        platform::ScheduledInput in;
        in.time = a.time;
        in.position = a.position;
        in.key = a.key;
        switch (a.kind) {
            case ScriptAction::Kind::PointerDown:
                in.kind = Kind::PointerDown;
                break;
            case ScriptAction::Kind::PointerMove:
                in.kind = Kind::PointerMove;
                break;
            case ScriptAction::Kind::PointerUp:
                in.kind = Kind::PointerUp;
                break;
            case ScriptAction::Kind::KeyDown:
                in.kind = Kind::KeyDown;
                break;
            case ScriptAction::Kind::KeyUp:
                in.kind = Kind::KeyUp;
                break;
            case ScriptAction::Kind::AppPause:
                in.kind = Kind::Pause;
                break;
            case ScriptAction::Kind::AppResume:
                in.kind = Kind::Resume;
                break;
            case ScriptAction::Kind::Quit:
                in.kind = Kind::Quit;
                break;
            case ScriptAction::Kind::Click:
                // One click refuses the whole script: the list comes back empty and `error` is
                // set, which the caller checks. `error` is not touched otherwise, so a message
                // already in it survives.
                error =
                    "a click by object path is for headless runs; in the window press where the button is";
                return {};
        }
        out.push_back(in);
    }
    return out;
}

}  // namespace

int runWindowed(const RunOptions& given) {
    RunOptions options = given;
    // The setting only fills a gap: a recording file named in the options wins, and a screenshot
    // run is not recorded on its account.
    if (options.record.empty() && options.screenshot.empty() && RecordRunsSetting::on()) {
        // the settings page's "Record runs"
        std::string error;
        // An empty path means no file could be named; the run then goes on unrecorded and the
        // reason is printed.
        options.record = RecordingsFolder::inDataDirectory().nextFile(std::time(nullptr), error).string();
        std::fprintf(stderr,
                     options.record.empty() ? "soulrun: %s; this run is not recorded\n"
                                            : "soulrun: recording this run into %s\n",
                     options.record.empty() ? error.c_str() : options.record.c_str());
    }
    FramePacing pacing;
    if (!options.screenshot.empty()) {
        // a screenshot is of a known frame: fixed frames, whatever the machine's speed
        pacing.fixedFrameSeconds = 1.0f / 60.0f;
        // At least one frame runs, so a count of 0 or less becomes 1.
        pacing.frameLimit = static_cast<std::uint64_t>(std::max(1, options.frames));
    }
    platform::SdlBackend backend;
    // the cap needs the open window's display: runGame sets it from the backend when it is not given
    pacing.maxFramesPerSecond = pacing.fixedFrameSeconds ? 0 : options.maxFps;
    // Three cases: fixed frames have no cap at all, a maxFps of 30 caps at 30, and a maxFps of 0
    // asks for the display's refresh rate.
    pacing.capAtRefreshRate = !pacing.fixedFrameSeconds && options.maxFps == 0;
    if (options.input.empty()) return runGame(options, backend, pacing, true);
    // the script goes the way a player's input goes, through SDL's own events
    std::vector<ScriptAction> actions;
    std::string error;
    try {
        // A script that cannot be read leaves `actions` empty, so windowInput() adds no error of
        // its own and the reader's message is the one reported.
        actions = readInputScript(options.input, {options.width, options.height}, 1.0f / 60.0f);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    std::vector<platform::ScheduledInput> input = windowInput(actions, error);
    // Checked before anything is scheduled, so a bad script never starts the game.
    if (!error.empty()) return fail(error, kExitBadInput);
    backend.scheduleInput(std::move(input));
    RunOptions windowOptions = options;
    // The events are already with the backend; leaving the script in the options would hand it to
    // runGame() a second time.
    windowOptions.input.clear();
    return runGame(windowOptions, backend, pacing, true);
}

#else

// Keeps the same signature, so callers need no check for SDL; they get a failed exit status.
int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "soulrun: this build has no window; use `soulrun run --headless`\n");
    return kExitFailed;
}

#endif

}  // namespace app
