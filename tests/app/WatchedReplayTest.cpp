// A recording watched in the window (`soulrun play --replay FILE`) under Xvfb, at each of its speeds: it
// ends in the state the headless replay of the same recording ends in, and the player's own save is left
// as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FrameClock.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "platform/storage/FileStore.h"
#include "support/FileText.h"
#include "support/NullInputSink.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two seconds of the short story level as a window at a jittery 60 Hz records them, with a jump.
void recordLevelRun(const fs::path& file) {
    RecordingHeader header;
    header.scene = 13;  // ReplayLevelTest
    header.seed = 99;
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    ASSERT_TRUE(recorder.open(file, header, error)) << error;
    FrameClock clock;
    for (int i = 0; i < 120; ++i) {
        if (i == 40) recorder.key(platform::Key::Up, true);
        if (i == 42) recorder.key(platform::Key::Up, false);
        recorder.frame(clock.step(1.0 / 60.0 + ((i * 31) % 7 - 3) * 0.0007));
    }
    recorder.close();
}

class WatchedReplay : public testing::TestWithParam<float> {};

TEST_P(WatchedReplay, EndsInTheRecordingsStateAndLeavesThePlayersSaveAlone) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    const TempDir dir, home;
    const fs::path recording = dir / "run.json";
    recordLevelRun(recording);
    const fs::path headless = dir / "headless.json", window = dir / "window.json";
    const test::ProgramResult replayed =
        test::runProgram("run --input " + recording.string() + " --dump-state " + headless.string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;

    // the player's own data folder, with a save in it
    const fs::path data = home / "soulrun";
    ASSERT_TRUE(platform::storage::createDirectories(data));
    const std::vector<std::uint8_t> save(487, 7);
    ASSERT_TRUE(platform::storage::replaceFile(data / "Data.d", save));
    char speed[16];
    std::snprintf(speed, sizeof speed, "%g", static_cast<double>(GetParam()));
    const test::ProgramResult watched =
        test::runProgramAt("XDG_DATA_HOME=" + home.path().string() + " " + SOULRUN_BINARY,
                           "play --replay " + recording.string() + " --speed " + speed +
                               " --close-at-end --dump-state " + window.string());
    ASSERT_EQ(watched.status, 0) << watched.output;
    EXPECT_EQ(json::parse(test::fileText(window)), json::parse(test::fileText(headless)));
    EXPECT_EQ(platform::storage::readFile(data / "Data.d"), save);
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "nothing else written there";
}

INSTANTIATE_TEST_SUITE_P(Speeds, WatchedReplay, testing::Values(0.5f, 1.0f, 2.0f, 4.0f),
                         [](const auto& info) {
                             return "x" + std::to_string(static_cast<int>(info.param * 10));
                         });

}  // namespace
}  // namespace app
