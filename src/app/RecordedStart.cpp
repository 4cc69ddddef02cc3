#include "app/RecordedStart.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "player/ControlsStore.h"
#include "progression/PendingAwards.h"
#include "progression/SaveFile.h"

namespace app {

namespace storage = platform::storage;

namespace {

// Larger files are no game state of ours.
constexpr std::size_t kLargestDataFile = 1u << 20;

bool write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    const storage::FileResult result = storage::replaceFile(file, bytes);
    if (!result) error = result.error;
    return result.ok;
}

// The files of the game's state a data folder holds: the save file, the preferences and the pending
// awards. What else lies beside them (the save's lock, the temporary file of a write a kill cut short, a
// damaged file kept aside) is no state of the game, and a replay starts without it.
std::array<std::string, 3> dataFolderFiles() {
    std::array<std::string, 3> names = {progression::SaveFile::fileName, PendingAwards::fileName,
                                        storage::Prefs::file().filename().string()};
    std::sort(names.begin(), names.end());
    return names;
}

bool isDataFolderFile(const std::string& name) {
    const auto names = dataFolderFiles();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The data folder's files of the game's state that are there, by name.
std::vector<RecordingHeader::DataFile> dataFiles(const std::filesystem::path& directory) {
    std::vector<RecordingHeader::DataFile> files;
    std::error_code ec;
    for (const std::string& name : dataFolderFiles()) {
        if (!std::filesystem::is_regular_file(directory / name, ec)) continue;
        if (auto bytes = storage::readFile(directory / name, nullptr, kLargestDataFile))
            files.push_back({name, std::move(*bytes)});
    }
    return files;
}

}  // namespace

RecordingHeader recordedStart(const RunOptions& options, int scene, glm::ivec2 screen,
                              const platform::AdNetworkSettings& ads) {
    RecordingHeader header;
    header.scene = scene;
    header.seed = options.seed.value_or(platform::Random::defaultSeed);
    header.screen = screen;
    header.autoplay = options.autoplay;
    header.cheats = options.cheats;
    header.gameSpeed = platform::PlaySettings::current().gameSpeed;
    header.keepPrompts = platform::PlaySettings::current().keepPrompts;
    if (!(ControlSettings::current() == ControlSettings()))
        header.controls = ControlsStore::sectionText(ControlSettings::current());
    header.game = versionLine();
    header.ads.fill.clear();
    for (platform::AdKind kind :
         {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo, platform::AdKind::Banner}) {
        if (!ads.fill[static_cast<std::size_t>(kind)]) continue;
        header.ads.fill += (header.ads.fill.empty() ? "" : ",") + std::string(platform::adKindName(kind));
    }
    if (header.ads.fill.empty()) header.ads.fill = "none";
    header.ads.latency = ads.latencySeconds;
    header.ads.close = ads.closedFinished ? "finished" : "early";
    header.ads.cards = ads.presentCards;
    header.data = dataFiles(storage::dataDirectory());
    return header;
}

bool restoreRecordedStart(const RecordingHeader& header, const std::filesystem::path& directory,
                          std::string& error) {
    const std::vector<RecordingHeader::DataFile> there = dataFiles(directory);
    if (!there.empty()) {
        error = "a replay starts from the recording's own data files, and " +
                (directory / there[0].name).string() +
                " is there already; give --data-dir an empty folder, or leave it out";
        return false;
    }
    if (const storage::FileResult made = storage::createDirectories(directory); !made) {
        error = made.error;
        return false;
    }
    // a header may list anything; only the files of the game's state are written (a recording of an
    // older game holds its lock and temporary files too)
    for (const RecordingHeader::DataFile& file : header.data)
        if (isDataFolderFile(file.name) && !write(directory / file.name, file.bytes, error)) return false;
    return true;
}

RunOptions replayOptions(const RunOptions& given, const RecordingHeader& header) {
    RunOptions options = given;
    options.scene = std::to_string(header.scene);
    options.seed = header.seed;
    options.width = header.screen.x;
    options.height = header.screen.y;
    options.autoplay = header.autoplay;
    options.cheats = header.cheats;
    options.adFill = header.ads.fill;
    options.adLatency = header.ads.latency;
    options.adClose = header.ads.close;
    options.adCards = header.ads.cards;
    options.recording = given.input;
    options.input.clear();
    return options;
}

}  // namespace app
