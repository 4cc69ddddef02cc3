#include "app/RecordedStart.h"

#include <span>

#include "app/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "progression/SaveFile.h"

namespace app {

namespace storage = platform::storage;

namespace {

std::filesystem::path saveFileIn(const std::filesystem::path& directory) {
    return directory / progression::SaveFile::fileName;
}

std::filesystem::path prefsFileIn(const std::filesystem::path& directory) {
    return directory / storage::Prefs::file().filename();
}

bool write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    const storage::FileResult result = storage::replaceFile(file, bytes);
    if (!result) error = result.error;
    return result.ok;
}

}  // namespace

RecordingHeader recordedStart(const RunOptions& options, int scene, glm::ivec2 screen,
                              const platform::AdNetworkSettings& ads) {
    RecordingHeader header;
    header.scene = scene;
    header.seed = options.seed.value_or(platform::Random::defaultSeed);
    header.screen = screen;
    header.autoplay = options.autoplay;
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
    const std::filesystem::path data = storage::dataDirectory();
    if (storage::fileExists(saveFileIn(data))) header.save = storage::readFile(saveFileIn(data));
    if (storage::fileExists(prefsFileIn(data))) {
        if (const auto prefs = storage::readFile(prefsFileIn(data)))
            header.prefs = std::string(prefs->begin(), prefs->end());
    }
    return header;
}

bool restoreRecordedStart(const RecordingHeader& header, const std::filesystem::path& directory,
                          std::string& error) {
    for (const auto& file : {saveFileIn(directory), prefsFileIn(directory)}) {
        if (storage::fileExists(file)) {
            error = "a replay starts from the recording's own save file, and " + file.string() +
                    " is there already; give --data-dir an empty folder, or leave it out";
            return false;
        }
    }
    if (const storage::FileResult made = storage::createDirectories(directory); !made) {
        error = made.error;
        return false;
    }
    if (header.save && !write(saveFileIn(directory), *header.save, error)) return false;
    if (header.prefs) {
        const auto* text = reinterpret_cast<const std::uint8_t*>(header.prefs->data());
        if (!write(prefsFileIn(directory), {text, header.prefs->size()}, error)) return false;
    }
    return true;
}

RunOptions replayOptions(const RunOptions& given, const RecordingHeader& header) {
    RunOptions options = given;
    options.scene = std::to_string(header.scene);
    options.seed = header.seed;
    options.width = header.screen.x;
    options.height = header.screen.y;
    options.autoplay = header.autoplay;
    options.adFill = header.ads.fill;
    options.adLatency = header.ads.latency;
    options.adClose = header.ads.close;
    options.adCards = header.ads.cards;
    options.input.clear();
    return options;
}

}  // namespace app
