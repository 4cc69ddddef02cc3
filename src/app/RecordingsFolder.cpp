/*
 * Picks where the next recorded run goes: it makes the folder, thins out old recordings, then
 * builds an unused name from the start time. nextFile() returns a path without creating the file,
 * so a second call in the same second gives the same name if nothing has been written there yet.
 */
#include "app/RecordingsFolder.h"

#include <algorithm>
#include <vector>

#include "frontend/PreferenceSwitch.h"
#include "platform/storage/FileStore.h"

namespace app {

bool RecordingsFolder::switchedOn() {
    return PreferenceSwitch::isOn(switchKey, false);
}

RecordingsFolder RecordingsFolder::inStateDirectory() {
    return RecordingsFolder(platform::storage::stateDirectory() / "recordings");
}

std::filesystem::path RecordingsFolder::nextFile(std::time_t now, std::string& error) const {
    if (const auto made = platform::storage::createDirectories(folder_); !made) {
        error = made.error;
        return {};
    }
    std::vector<std::filesystem::path> runs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with("run-") && name.ends_with(".json"))
            runs.push_back(entry.path());
    }
    // the names sort by time
    std::sort(runs.begin(), runs.end());
    // Leaves `keep - 1` so the new file makes up the count: of 12 runs, i = 0, 1 and 2 go and 9
    // stay; of 9, none goes.
    for (std::size_t i = 0; i + keep <= runs.size(); ++i) std::filesystem::remove(runs[i], ec);

    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path file = folder_ / ("run-" + std::string(stamp) + ".json");
    // A second run within the same second gets `-2`, the next `-3`.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder_ / ("run-" + std::string(stamp) + "-" + std::to_string(n) + ".json");
    return file;
}

}  // namespace app
