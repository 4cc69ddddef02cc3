// A recording watched in the window (`soulrun play --replay FILE`) under Xvfb, at each of its speeds: it
// ends in the state the headless replay of the same recording ends in, and the player's own save is left
// as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiLayout.h"
#include "progression/Registry.h"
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

// What a fresh start's menu played with the keys records, as a window would: the consent questions
// answered, then the assist page's game speed switched from 100 % to 90 %. Played headless in this
// process, through the recorder in front of the game; the state it starts from is an empty data folder.
void recordMenuRun(const fs::path& file, const fs::path& data) {
    resetRegistryToInitial();
    platform::Time::reset();
    platform::Keyboard::reset();
    platform::PlaySettings::current() = {};
    platform::storage::setDataDirectory(data);
    platform::Prefs::reload();
    {
        GameSession session(platform::ContentDirectory::path(), {1280.0f, 720.0f});
        RunRecorder recorder(session);
        RecordingHeader header;
        header.scene = session.findStartScene("").number;
        std::string error;
        ASSERT_TRUE(recorder.open(file, header, error)) << error;
        session.start("");
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                recorder.frame(1.0f / 60.0f);
                session.frame(1.0f / 60.0f);
            }
        };
        const auto press = [&](platform::Key key) {
            recorder.key(key, true);
            frames(2);
            recorder.key(key, false);
            frames(2);
        };
        const auto centre = [&](const std::string& path) {
            const glm::vec4 r = platform::UiLayout::screenRect(*session.world().find(path), session.screen());
            return glm::vec2(r.x + r.z / 2.0f, r.y + r.w / 2.0f);
        };
        // the arrows towards the button, then Enter
        const auto choose = [&](const std::string& path) {
            for (int presses = 0; presses < 12; ++presses) {
                const platform::Button* focused = session.events().focus().focused();
                if (focused && focused->gameObject().path() == path) break;
                if (!focused || !focused->gameObject().activeInHierarchy()) {
                    press(platform::Key::Down);
                    continue;
                }
                const glm::vec2 d = centre(path) - centre(focused->gameObject().path());
                // a row above or below first, then along it
                press(std::abs(d.y) > 20.0f ? (d.y > 0 ? platform::Key::Up : platform::Key::Down)
                                            : (d.x > 0 ? platform::Key::Right : platform::Key::Left));
            }
            press(platform::Key::Enter);
            frames(30);
        };
        frames(30);
        choose("Canvas/Question/Accept");
        choose("Canvas/Accepted/Continue");
        frames(60);
        choose("Canvas/Consent/Window/Yes");
        choose("Canvas/MainPage/Settings");
        choose("Canvas/Settings/Main/Assist");
        choose("Canvas/Settings/Assist/GameSpeed");
        ASSERT_EQ(platform::PlaySettings::current().gameSpeed, 90) << "the keys switched the game speed";
        frames(30);
        recorder.close();
    }
    platform::PlaySettings::current() = {};
    platform::storage::setDataDirectory({});
    platform::Prefs::reload();
    resetRegistryToInitial();
}

// A watched recording plays the settings the recorded player chose, in the replay only: the watching
// player's config.json is left as it was.
TEST(WatchedReplaySettings, StayTheRecordedPlayersOwn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    const TempDir dir, data, home, config;
    const fs::path recording = dir / "run.json";
    recordMenuRun(recording, data.path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_NE(test::fileText(recording).find("\"gameSpeed\":90}"), std::string::npos)
        << "the change is recorded";
    const std::string settings = R"({"gameSpeed": 100, "textSize": 125})";
    ASSERT_TRUE(platform::storage::createDirectories(config / "soulrun"));
    std::ofstream(config / "soulrun" / "config.json") << settings;
    const test::ProgramResult watched =
        test::runProgramAt("XDG_DATA_HOME=" + home.path().string() +
                               " XDG_CONFIG_HOME=" + config.path().string() + " " + SOULRUN_BINARY,
                           "play --replay " + recording.string() + " --speed 4 --close-at-end --dump-state " +
                               (dir / "window.json").string());
    ASSERT_EQ(watched.status, 0) << watched.output;
    EXPECT_EQ(test::fileText(config / "soulrun" / "config.json"), settings);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WatchedReplay, testing::Values(0.5f, 1.0f, 2.0f, 4.0f),
                         [](const auto& info) {
                             return "x" + std::to_string(static_cast<int>(info.param * 10));
                         });

}  // namespace
}  // namespace app
