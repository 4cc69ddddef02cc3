#include "app/BestRunCheck.h"

#include <string>
#include <vector>

#include "app/ContentFingerprint.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/ScratchFolder.h"
#include "progression/BestRuns.h"

namespace app {

namespace storage = platform::storage;

namespace {

void drop(const std::string& scene, const std::string& why) {
    BestRuns::remove(scene);
    platform::Log::warning("the best run of " + scene + " is dropped: " + why);
}

#ifdef __EMSCRIPTEN__

// A page has no second process to replay the run in, and its game state is the process's own: a replay
// beside it would play on the player's registry, settings and draws. A new version of the page is the only
// way its levels change, so the run goes rather than risk a ghost on a changed track.
void recheck(const std::string& scene, const std::filesystem::path&, std::uint64_t) {
    drop(scene, "its level has changed since it was kept, and the page cannot replay it to check");
}

#else

// `soulrun run --input RECORDING --data-dir FOLDER`: the replay keeps the run in FOLDER when it finishes.
bool replayKeeps(const std::filesystem::path& recording, const std::filesystem::path& folder,
                 const std::filesystem::path& contentDirectory) {
    platform::ChildProcess replay;
    if (!replay.start("/proc/self/exe",
                      {"soulrun", "run", "--input", recording.string(), "--data-dir", folder.string(),
                       "--content-dir", contentDirectory.string()},
                      platform::ChildProcess::Output::Discard))
        return false;
    return replay.wait() == 0 && replay.exited();
}

// The replay of a run kept on other content: kept anew when it still finishes.
void recheck(const std::string& scene, const std::filesystem::path& contentDirectory, std::uint64_t content) {
    storage::ScratchFolder scratch("soulrun-best-run");
    const std::filesystem::path data = scratch.path() / "data";
    if (scratch.path().empty() || !replayKeeps(BestRuns::recordingFile(scene), data, contentDirectory)) {
        drop(scene, "it no longer replays to the finish on this game's levels");
        return;
    }
    const std::filesystem::path madeDir = data / BestRuns::folderName;
    const auto recording = storage::readFile(madeDir / (scene + ".json"));
    const auto track = storage::readFile(madeDir / (scene + ".ghost"));
    std::string error;
    const auto decoded = track ? GhostTrack::decode(*track, error) : std::nullopt;
    if (!recording || !decoded || decoded->content != content) {
        drop(scene, "it no longer replays to the finish on this game's levels");
        return;
    }
    if (!storage::replaceFile(BestRuns::recordingFile(scene), *recording) ||
        !storage::replaceFile(BestRuns::trackFile(scene), *track))
        drop(scene, "its replay on this game's levels could not be written");
}

#endif

}  // namespace

void checkBestRuns(const platform::SceneManager& scenes, const std::filesystem::path& contentDirectory) {
    std::error_code ec;
    const std::filesystem::path folder = BestRuns::folder();
    if (!std::filesystem::is_directory(folder, ec)) return;
    // kept in the data folder, so that a start on unchanged content reads no content file
    ContentFingerprint fingerprint(contentDirectory, storage::dataDirectory() / "content-fingerprints");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path file = entry.path();
        if (entry.is_regular_file(ec) && file.extension() == ".ghost") kept.push_back(file.stem().string());
    }
    for (const std::string& scene : kept) {
        std::string error;
        const std::optional<GhostTrack> track = BestRuns::readTrack(scene, &error);
        const platform::SceneEntry* level = scenes.entry(scene);
        if (!track) {
            drop(scene, error);
        } else if (!storage::fileExists(BestRuns::recordingFile(scene))) {
            drop(scene, "its recording is missing");
        } else if (!level || level->number != track->scene) {
            drop(scene, "the game has no such level now");
        } else if (const std::uint64_t content = fingerprint.ofScene(level->file);
                   content != track->content) {
            recheck(scene, contentDirectory, content);
        }
    }
}

}  // namespace app
