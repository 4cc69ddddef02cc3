/*
 * Captures the state a run starts from into a recording's header and puts it back for a replay. On
 * capture, the options, the ad settings and the contents of the data directory go into the header;
 * on replay, the files are written out again and the header's values replace the given options.
 * Both sides list files through the same helper, so what counts as a data file is the same for the
 * capture and for the test that the target holds none.
 */
#include "app/RecordedStart.h"

#include <algorithm>
#include <span>

#include "app/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"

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

// The files directly in the data directory, by name, except the temporary ones of a write under way.
std::vector<RecordingHeader::DataFile> dataFiles(const std::filesystem::path& directory) {
    std::vector<RecordingHeader::DataFile> files;
    std::error_code ec;
    // With the error code form, a directory that does not exist yet gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.ends_with(".tmp") || !isPlainFileName(name)) continue;
        if (auto bytes = storage::readFile(entry.path(), nullptr, kLargestDataFile))
            files.push_back({name, std::move(*bytes)});
    }
    // Directory order is unspecified; sorting gives the same header for the same files.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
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
    header.game = versionLine();
    header.ads.fill.clear();
    for (platform::AdKind kind :
         {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo, platform::AdKind::Banner}) {
        if (!ads.fill[static_cast<std::size_t>(kind)]) continue;
        header.ads.fill += (header.ads.fill.empty() ? "" : ",") + std::string(platform::adKindName(kind));
    }
    // With no kind filled the list is the word "none"; with two it is their names joined by a
    // comma.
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
    // Tested before anything is created or written, so a refusal leaves the directory as it was.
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
    for (const RecordingHeader::DataFile& file : header.data)
        if (!write(directory / file.name, file.bytes, error)) return false;
    return true;
}

RunOptions replayOptions(const RunOptions& given, const RecordingHeader& header) {
    RunOptions options = given;
    // A number in text form, which the session's scene lookup takes as a scene number rather than
    // a name.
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
    // The given input names the recording itself, which must not be read again as an input script.
    options.input.clear();
    return options;
}

}  // namespace app
