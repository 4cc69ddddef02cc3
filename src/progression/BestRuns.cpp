/*
 * Manages the files of the best runs, named after their scene in one folder: a ".json" recording,
 * a ".ghost" track and a ".part.json" for a run still being written. It also keeps the ghost
 * preference and, in memory only, a pending request to watch a run. A file lock separates a run in
 * progress from one that was cut short, which removeUnfinished clears away.
 */
#include "progression/BestRuns.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"

namespace BestRuns {

namespace {
// A track of thirty minutes is under 800 kB.
constexpr std::size_t kLargestTrack = 2u << 20;
// Also ends in ".json", so removeAll takes unfinished runs too.
constexpr const char* kUnfinished = ".part.json";
std::optional<std::string> watchRequest;
bool canWatch = true;
}  // namespace

bool watchable() {
    return canWatch;
}

void setWatchable(bool watchable) {
    canWatch = watchable;
}

void requestWatch(std::string_view scene) {
    watchRequest = std::string(scene);
}

std::optional<std::string> takeWatchRequest() {
    // Hands the request over and empties it, so one request is answered once; a newer request
    // replaces one not yet taken.
    return std::exchange(watchRequest, std::nullopt);
}

std::filesystem::path folder() {
    return platform::storage::dataDirectory() / folderName;
}

std::filesystem::path recordingFile(std::string_view scene) {
    return folder() / (std::string(scene) + ".json");
}

std::filesystem::path trackFile(std::string_view scene) {
    return folder() / (std::string(scene) + ".ghost");
}

std::filesystem::path unfinishedFile(std::string_view scene) {
    return folder() / (std::string(scene) + kUnfinished);
}

bool ghostShown() {
    // A preference that was never set counts as shown.
    return platform::Prefs::getInt(ghostPrefKey, 1) != 0;
}

void setGhostShown(bool shown) {
    platform::Prefs::setInt(ghostPrefKey, shown ? 1 : 0);
}

std::optional<GhostTrack> readTrack(std::string_view scene, std::string* error) {
    const std::filesystem::path file = trackFile(scene);
    std::string problem;
    // No file is an ordinary case and leaves error untouched. A file that cannot be read or
    // decoded also gives nullopt, but with the reason in error.
    if (!platform::storage::fileExists(file)) return std::nullopt;
    const auto bytes = platform::storage::readFile(file, &problem, kLargestTrack);
    std::optional<GhostTrack> track;
    if (bytes) track = GhostTrack::decode(*bytes, problem);
    if (!track && error) *error = file.string() + ": " + problem;
    return track;
}

std::optional<float> bestSeconds(std::string_view scene) {
    // A track without its recording does not count as a best run.
    if (!platform::storage::fileExists(recordingFile(scene))) return std::nullopt;
    if (auto track = readTrack(scene)) return track->finishSeconds;
    return std::nullopt;
}

void remove(std::string_view scene) {
    // Errors go into ec and are dropped, so a file that is already gone does no harm.
    std::error_code ec;
    std::filesystem::remove(trackFile(scene), ec);
    std::filesystem::remove(recordingFile(scene), ec);
}

void removeAll() {
    std::error_code ec;
    const std::filesystem::path here = folder();
    if (!std::filesystem::is_directory(here, ec)) return;
    for (const auto& entry : std::filesystem::directory_iterator(here, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && (name.ends_with(".json") || name.ends_with(".ghost")))
            std::filesystem::remove(entry.path(), ec);
    }
}

void removeUnfinished() {
    std::error_code ec;
    const std::filesystem::path here = folder();
    if (!std::filesystem::is_directory(here, ec)) return;
    std::vector<std::filesystem::path> unfinished;
    // Names are gathered first, so the folder is not changed while it is being walked.
    for (const auto& entry : std::filesystem::directory_iterator(here, ec))
        if (entry.is_regular_file(ec) && entry.path().filename().string().ends_with(kUnfinished))
            unfinished.push_back(entry.path());
    for (const std::filesystem::path& file : unfinished) {
        // held: a game playing that level writes it now
        const std::optional<platform::storage::FileLock> held =
            platform::storage::FileLock::acquire(file, nullptr, platform::storage::FileSystem::posix(), 0);
        if (!held) continue;
        if (std::filesystem::remove(file, ec))
            platform::Log::warning("the unfinished run " + file.string() +
                                   " is removed: the game stopped in the middle of its level");
    }
}

// While the caller holds the returned lock, removeUnfinished passes over this scene's file;
// nullopt means the lock was not obtained.
std::optional<platform::storage::FileLock> holdUnfinished(std::string_view scene) {
    return platform::storage::FileLock::acquire(unfinishedFile(scene), nullptr,
                                                platform::storage::FileSystem::posix(), 0);
}

std::string clockText(float seconds) {
    // Cut to tenths, not rounded: 83.47 gives 834, shown as "1:23.4". Negative input shows
    // "0:00.0", and minutes run on past 59, so 3700 seconds is "61:40.0".
    const double tenths = std::floor(std::max(0.0f, seconds) * 10.0);
    const long long whole = static_cast<long long>(tenths);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", whole / 600, (whole / 10) % 60, whole % 10);
    return text;
}

}  // namespace BestRuns
