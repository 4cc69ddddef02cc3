// What a recording's header keeps of the start of a windowed run.
#include "app/RecordedStart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"
#include "support/TempDir.h"

namespace app {
namespace {

RecordingHeader startIn(const TempDir& data, const RunOptions& options) {
    platform::storage::setDataDirectory(data.path());
    const RecordingHeader header = recordedStart(options, 2, {1280, 720}, platform::AdNetworkSettings{});
    platform::storage::setDataDirectory({});
    return header;
}

// A kill while the game writes leaves temporary files beside the real ones, and the save's lock lies there
// while a game runs: the header holds the save file, the preferences and the pending awards only.
TEST(RecordedStart, HoldsTheGamesDataFilesAndNothingBesideThem) {
    TempDir data;
    for (const char* name : {"Data.d", "prefs.json", "Awards.json", "Data.d.tmp.4242.1", "Data.d.tmp",
                             "Awards.json.tmp.4242.2", "prefs.json.tmp.4242.3", "Data.d.lock", "notes.txt"})
        std::ofstream(data / name) << name;
    const RecordingHeader header = startIn(data, RunOptions{});
    std::vector<std::string> names;
    for (const auto& file : header.data) names.push_back(file.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Awards.json", "Data.d", "prefs.json"}));
    EXPECT_EQ(header.data[1].bytes, (std::vector<std::uint8_t>{'D', 'a', 't', 'a', '.', 'd'}));
}

// The seed the run was given, or the game's fixed one: a replay draws the same blocks only from it.
TEST(RecordedStart, HoldsTheSeedTheRunWasGiven) {
    TempDir data;
    RunOptions seeded;
    seeded.seed = 31;
    EXPECT_EQ(startIn(data, seeded).seed, 31u);
    EXPECT_EQ(startIn(data, RunOptions{}).seed, platform::Random::defaultSeed);
}

}  // namespace
}  // namespace app
