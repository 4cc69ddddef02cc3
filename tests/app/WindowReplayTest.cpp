// A run played in the real window, recorded, then replayed headless to the same end. The window runs under
// Xvfb with Mesa's software renderer (the test command sets that up); its input is synthetic SDL events,
// mouse and keyboard, at wall-clock times, so its frame times vary as a player's do.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Recording.h"
#include "support/FileText.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::fileText;

// Starts the game in the window and ends it after `seconds` and once `ready()` holds (checked every tenth of
// a second, for at most a minute more: a loaded machine starts the window late): with SIGTERM, which SDL
// turns into the window's close (the game quits as it does when the player closes it), or with SIGKILL.
int playInTheWindow(const std::string& arguments, double seconds, int signal,
                    bool (*ready)(const fs::path&) = nullptr, const fs::path& readyArgument = {}) {
    const pid_t child = fork();
    if (child == 0) {
        // leaks at exit inside the X, D-Bus and GL libraries are theirs; the headless tests check the game's
        setenv("ASAN_OPTIONS", "detect_leaks=0:alloc_dealloc_mismatch=0", 1);
        const std::string command =
            "exec " + std::string(SOULRUN_BINARY) + " play " + arguments + " 2>/dev/null";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    for (int tries = 0; ready && !ready(readyArgument) && tries < 600; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// Mouse swipes and a rub, the keyboard's gesture keys (a swipe, a rub with A and D, a held Space) and a
// hold, spread over the first seconds of an arena run.
const char* const kArenaInput = R"([
    {"t": 0.8, "swipe": "up"}, {"t": 1.6, "key": "Down"}, {"t": 2.2, "rub": 0.8},
    {"t": 3.3, "keyDown": "Space"}, {"t": 3.9, "keyUp": "Space"}, {"t": 4.4, "key": "W"},
    {"t": 4.9, "swipe": "down"}, {"t": 5.4, "keyDown": "A"}, {"t": 5.5, "keyUp": "A"},
    {"t": 5.6, "keyDown": "D"}, {"t": 5.7, "keyUp": "D"}, {"t": 6.2, "hold": 0.5}])";

struct WindowCase {
    const char* name;
    std::string scene;
    std::string input;  // the script's text
    double seconds;     // of play in the window before it is closed
    void (*check)(const json& window);
};

class WindowReplay : public testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        std::ofstream(dir / "input.json") << GetParam().input;
        // the player bought a revival item in the shop before
        fs::create_directories(dir / "data");
        const test::ProgramResult written =
            test::runProgram("save write " + (dir / "data" / "Data.d").string() + " revival=1");
        ASSERT_EQ(written.status, 0) << written.output;
    }

    std::string playArguments() const {
        return "--scene " + GetParam().scene + " --seed 31 --width 960 --height 540 --data-dir " +
               (dir / "data").string() + " --input " + (dir / "input.json").string() + " --record " +
               (dir / "run.json").string() + " --dump-state " + (dir / "window.json").string();
    }

    json replay() const {
        const test::ProgramResult run =
            test::runProgram("run --headless --input " + (dir / "run.json").string() + " --dump-state " +
                             (dir / "replay.json").string());
        EXPECT_EQ(run.status, 0) << run.output;
        return json::parse(fileText(dir / "replay.json"));
    }

    TempDir dir;
};

TEST_P(WindowReplay, ReplaysHeadlessToTheWindowsVeryState) {
    playInTheWindow(playArguments(), GetParam().seconds, SIGTERM);
    ASSERT_TRUE(fs::exists(dir / "window.json")) << "the window wrote no dump";
    const json window = json::parse(fileText(dir / "window.json"));
    EXPECT_EQ(window, replay());
    GetParam().check(window);

    // it was a real window run: varying frame steps, and the mouse and keyboard input recorded
    const app::Recording recording = app::readRecording(dir / "run.json");
    EXPECT_EQ(window["frames"], recording.steps.size());
    EXPECT_GT(std::set<float>(recording.steps.begin(), recording.steps.end()).size(), 2u);
    using Kind = platform::InputEvent::Kind;
    std::set<std::pair<Kind, bool>> kinds;
    for (const auto& e : recording.events)
        kinds.insert({e.event.kind, e.event.kind == Kind::Key && e.event.down});
    for (auto kind : {std::pair{Kind::PointerDown, false},
                      {Kind::PointerMove, false},
                      {Kind::PointerUp, false},
                      {Kind::Key, true},
                      {Kind::Key, false},
                      {Kind::Quit, false}})
        EXPECT_TRUE(kinds.count(kind)) << static_cast<int>(kind.first) << " " << kind.second;
}

// The recording being written holds more than 30 frames (a file cut in the middle of an event is not ready).
bool recordsSomeFrames(const fs::path& file) {
    try {
        return app::readRecording(file).steps.size() > 30;
    } catch (const std::exception&) {
        return false;
    }
}

TEST_P(WindowReplay, AWindowKilledWhilePlayingLeavesARecordingThatReplays) {
    playInTheWindow(playArguments(), GetParam().seconds / 2, SIGKILL, &recordsSomeFrames, dir / "run.json");
    EXPECT_FALSE(fs::exists(dir / "window.json"));
    const json dump = replay();
    EXPECT_GT(dump["frames"].get<int>(), 30);
    EXPECT_EQ(dump["frames"], app::readRecording(dir / "run.json").steps.size());
}

std::string fixtureText(const std::string& name) {
    return fileText(fs::path(SOULRUN_FIXTURES_DIR) / name);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowReplay,
    testing::Values(WindowCase{"Arena", "2", kArenaInput, 8.0,
                               [](const json& window) {
                                   EXPECT_GT(window["runner"]["position"][2].get<double>(), 10.0)
                                       << "the runner ran";
                               }},
                    // the short story level: the pit after the checkpoint is missed, "R" pays the revive with
                    // the item, and the runner jumps it the second time and finishes
                    WindowCase{"StoryLevel", "ReplayLevelTest", fixtureText("levels/replay-level-input.json"),
                               15.5,
                               [](const json& window) {
                                   EXPECT_EQ(window["registry"]["Gold_manager"]["revival"], 0)
                                       << "the item paid a revive";
                                   EXPECT_EQ(window["registry"]["LevelComplete"]["boole"][0], true)
                                       << "the level finished";
                                   EXPECT_EQ(window["registry"]["Gold_manager"]["awardGold"], 3000);
                                   EXPECT_EQ(window["runner"]["live"], true);
                               }}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
