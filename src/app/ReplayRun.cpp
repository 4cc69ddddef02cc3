#include "app/ReplayRun.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "app/ExitStatus.h"
#include "app/GameRun.h"
#include "app/RecordedStart.h"
#include "app/Recording.h"
#include "app/ReplayViewer.h"
#include "app/StopSignals.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScratchFolder.h"
#include "player/ControlsStore.h"
#include "progression/Cheats.h"

namespace app {

namespace {

// The replay itself; its temporary data folder is gone when it returns.
int replay(const RunOptions& given, platform::Backend& backend, ReplayViewer* viewer) {
    if (given.seed || !given.scene.empty() || given.autoplay || given.cheats)
        return fail("--scene, --seed, --autoplay and --cheats come from the recording " + given.input +
                        "; leave them out",
                    kExitBadInput);
    Recording recording;
    try {
        recording = readRecording(given.input);
    } catch (const std::runtime_error& e) {
        return fail(e.what(), kExitBadInput);
    }

    platform::storage::ScratchFolder scratch("soulrun-replay");
    const std::filesystem::path data =
        given.dataDir.empty() ? scratch.path() : std::filesystem::path(given.dataDir);
    if (data.empty()) return fail("cannot make a temporary folder for the replay's save file", kExitFailed);
    std::string error;
    if (!restoreRecordedStart(recording.header, data, error))
        return fail(error, given.dataDir.empty() ? kExitFailed : kExitBadInput);
    platform::storage::setDataDirectory(data);
    platform::storage::Prefs::reload();
    platform::Random::seed(recording.header.seed);
    Cheats::allowed = recording.header.cheats;
    // the settings are the recording's, kept in memory: what the replayed player changes on the assist and
    // controls pages never reaches the watching player's config.json
    platform::PlaySettings::file().clear();
    ControlsStore::open({});
    platform::PlaySettings::current().gameSpeed = recording.header.gameSpeed;
    platform::PlaySettings::current().keepPrompts = recording.header.keepPrompts;
    platform::Time::playSpeed = platform::PlaySettings::current().timeScale();
    // the keys play the controls the window had
    std::string controlsProblem;
    ControlsStore::parse(
        R"({"controls": )" + (recording.header.controls.empty() ? "{}" : recording.header.controls) + "}",
        "controls", ControlSettings::current(), controlsProblem);
    ControlSettings::changed();
    // the window opened pages in the browser without a log line, and so does its replay
    platform::Application::setUrlOpener([](const std::string&) { return true; });

    FramePacing pacing;
    pacing.recordedSteps = &recording.steps;
    // the window's input before each frame, on the window's screen: the game cannot tell it from the window
    if (viewer) {
        pacing.viewer = viewer;
        pacing.closeAtEnd = given.closeAtEnd;
        viewer->playback().playRecording(std::move(recording.events));
    } else {
        backend.playback().playRecording(std::move(recording.events));
    }
    return runGame(replayOptions(given, recording.header), backend, pacing, viewer != nullptr);
}

}  // namespace

bool isRecordingFile(const std::filesystem::path& file) {
    // opened without waiting, so a FIFO (or a device) is told at once and refused by the script's reader
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    std::array<char, 256> start{};
    ssize_t got = 0;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) got = read(fd, start.data(), start.size());
    close(fd);
    return got > 0 && isRecording(std::string_view(start.data(), static_cast<std::size_t>(got)));
}

int runReplay(const RunOptions& given) {
    platform::HeadlessBackend backend;
    return runReplayOn(given, backend, nullptr);
}

int runReplayOn(const RunOptions& given, platform::Backend& backend, ReplayViewer* viewer) {
    StopSignals stop;
    const int status = replay(given, backend, viewer);
    stop.stopAsAsked();
    return status;
}

}  // namespace app
