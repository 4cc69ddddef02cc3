// The training level as a player meets it: the bot, and a recorded player's input script run by the game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "arena/ArenaBot.h"
#include "platform/anim/Animator.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/ProgramRun.h"
#include "support/PromptKinds.h"
#include "support/ScriptedRun.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

// Where the runner should stand once the closing panel is up. The bot's run and the recorded
// player's run are both held to it within one unit.
constexpr float kFinishZ = 250.0f;
// The Animator's state names for the four lessons, used as keys for timesEntered, so they must
// match the states in the Training scene.
const char* const kSteps[] = {"Step1", "Step2", "Step3", "Step4"};

// Plays the whole level with the bot at three frame rates, with a fresh scene for each. A gate or
// jump that depends on the length of a frame would show up as a fall, a missed lesson or a lesson
// entered twice at one of them.
TEST(TrainingLevel, TheBotFinishesItAfterEveryLessonAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        test::TestScene scene;
        scene.loadScene("Training");
        // The return value must be exactly 1; with no bot switched on, the loop below would just
        // run until its frame limit.
        ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
        auto& runner = scene.component<ZuzuzeController>("Player");
        auto& steps = scene.component<platform::Animator>("TrainingCanvas/Overlay/Steps");
        platform::GameObject& done = scene.object("TrainingCanvas/Done");
        int pausedFrames = 0;
        // The limit is 80 seconds of game frames whatever the rate: 2400 frames at 30 fps, 11520
        // at 144. Death ends the loop early too, so the checks after it have to tell a fall from a
        // finish and from a run that got stuck.
        for (int frame = 0; frame < static_cast<int>(80 * fps) && !done.activeSelf() && runner.live;
             ++frame) {
            scene.frame(1.0f / fps);
            // Read after the frame, so it counts frames that ended paused. The frame that opens
            // the closing panel counts as well, since time stands still there too; the half second
            // of tolerance below absorbs it.
            if (platform::Time::timeScale == 0.0f) ++pausedFrames;
        }
        EXPECT_TRUE(runner.live) << fps << " fps: fell at z "
                                 << scene.object("Player").transform.position().z;
        // Asserted, because the position, pause and lesson checks below mean something only for a
        // finished run.
        ASSERT_TRUE(done.activeSelf())
            << fps << " fps: stopped at z " << scene.object("Player").transform.position().z;
        EXPECT_NEAR(scene.object("Player").transform.position().z, kFinishZ, 1.0f);
        EXPECT_EQ(platform::Time::timeScale, 0.0f) << "the closing panel stands the game still";
        // Exactly one entry per lesson: 0 would mean a gate was passed without its lesson, 2 that
        // a lesson was shown again.
        for (const char* step : kSteps)
            EXPECT_EQ(steps.timesEntered(step), 1) << step << " at " << fps << " fps";
        EXPECT_EQ(steps.currentState(), "Default");
        // about a second of reading at each of the four lessons
        EXPECT_NEAR(pausedFrames / fps, 4.0f, 0.5f) << fps << " fps";
    }
}

// The panel's Animator has to run on time that timeScale does not touch. The test stops at the
// first lesson, lets half a second pass, and expects the Animator's clock to move by that much
// while the runner does not move at all.
TEST(TrainingLevel, AStepPanelsGestureAnimatesWhileTheGameStandsStill) {
    test::TestScene scene;
    scene.loadScene("Training");
    auto& steps = scene.component<platform::Animator>("TrainingCanvas/Overlay/Steps");
    scene.run(3.0f);
    ASSERT_EQ(platform::Time::timeScale, 0.0f);
    ASSERT_EQ(steps.currentState(), "Step1");
    ASSERT_TRUE(scene.object("TrainingCanvas/Overlay/Steps/Step1").activeInHierarchy());
    EXPECT_FALSE(scene.object("TrainingCanvas/Overlay/Steps/Step2").activeSelf());
    // A copy taken before the extra half second. The comparison afterwards is exact, because with
    // timeScale at 0 even a tiny step would mean that something still moves the runner.
    const glm::vec3 runnerAt = scene.object("Player").transform.position();
    const float before = steps.stateTime();
    scene.run(0.5f);
    EXPECT_NEAR(steps.stateTime() - before, 0.5f, 0.02f);
    EXPECT_EQ(scene.object("Player").transform.position(), runnerAt) << "the runner stands still";
}

// Either input must do all three things: start time again, hide the overlay and bring the Animator
// back to Default. Two seconds are enough to reach the first lesson, which the timeScale check
// confirms before any input is given.
TEST(TrainingLevel, EnterAndATapOnTheOverlayBothGoOn) {
    for (bool tap : {true, false}) {
        test::TestScene scene;
        scene.loadScene("Training");
        scene.run(2.0f);
        ASSERT_EQ(platform::Time::timeScale, 0.0f);
        if (tap) {
            // Press and release fall in different frames, so the interface sees a finger go down
            // and then lift. The frame after the branch handles the release, or the Enter key in
            // the other case.
            scene.events.pointerDown(0, {300.0f, 600.0f});
            scene.frame();
            scene.events.pointerUp(0, {300.0f, 600.0f});
        } else {
            platform::Keyboard::set(platform::Key::Enter, true);
        }
        scene.frame();
        EXPECT_EQ(platform::Time::timeScale, 1.0f) << (tap ? "tap" : "Enter");
        EXPECT_FALSE(scene.object("TrainingCanvas/Overlay").activeSelf());
        EXPECT_EQ(scene.component<platform::Animator>("TrainingCanvas/Overlay/Steps").currentState(),
                  "Default");
    }
}

// Runs the game as a program of its own, without a window, and judges it by its exit status and
// the state file it writes. The bot is not switched on here; the run depends on the input script
// in the fixture.
TEST(TrainingLevel, ARecordedPlayerFinishesItThroughTheGamesOwnInput) {
    const TempDir dir;
    const std::string dump = (dir.path() / "state.json").string();
    const test::ProgramResult run =
        test::runProgram("run --headless --scene Training --seconds 30 --data-dir " + dir.path().string() +
                         " --input " + test::fixture("levels/training-run.json") + " --dump-state " + dump +
                         " --watch TrainingCanvas/Done --watch TrainingCanvas/Overlay");
    // Checked before the dump is parsed, so a failed run reports the program's output and not a
    // JSON error.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["scene"]["number"], 7);
    EXPECT_TRUE(state["runner"]["live"]);
    EXPECT_NEAR(state["runner"]["position"][2].get<float>(), kFinishZ, 1.0f);
    const auto& log = state["log"];
    EXPECT_GE(std::count(log.begin(), log.end(), "switch the world"), 1)
        << "the wall was passed in the other world";
}

// The training card promises its gold and experience: the first finish books them in full, a later one
// a third, as a story level does, and the closing panel says what was booked.
TEST(TrainingLevel, AFinishBooksWhatItsCardPromises) {
    // One expected outcome. The flag before says whether the training already counts as finished,
    // gold and experience are the totals booked, and shown is the exact text of the closing panel.
    struct Finish {
        bool before;
        int gold, experience;
        const char* shown;
    };
    // A third is rounded down: 500 / 3 gives 166 and 1000 / 3 gives 333.
    for (const Finish& f : {Finish{false, 500, 1000, "+1000 experience    +500 gold"},
                            Finish{true, 166, 333, "+333 experience    +166 gold"}}) {
        const TempDir data;
        // The data directory is changed before the reload, so the preferences come from the empty
        // temporary folder. The finished flag is set only after that, and the registry reset makes
        // gold and experience count from zero in both cases.
        platform::storage::setDataDirectory(data.path());
        platform::Prefs::reload();
        if (f.before) platform::Prefs::setInt(test::prompts::kTrainingFinishedKey, 1);
        resetRegistryToInitial();
        {
            // The scene lives in its own block so that it is gone before the preference is read
            // back below.
            test::TestScene scene;
            scene.loadScene("Training");
            ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
            platform::GameObject& done = scene.object("TrainingCanvas/Done");
            for (int frame = 0; frame < 80 * 60 && !done.activeSelf(); ++frame) scene.frame(1.0f / 60.0f);
            ASSERT_TRUE(done.activeSelf());
            // The awards are read half a second after the panel opens, so they need not be
            // complete on its first frame.
            scene.run(0.5f);
            EXPECT_EQ(Gold_manager::awardGold, f.gold);
            EXPECT_EQ(Xp_manager::awardValue, f.experience);
            EXPECT_EQ(scene.component<platform::Text>("TrainingCanvas/Done/Awards").text, f.shown);
            scene.world.destroySceneObjects();  // the player leaves
        }
        // In the first case only the finish itself can have written this value; in the second it
        // was 1 from the start and must stay so.
        EXPECT_EQ(platform::Prefs::getInt(test::prompts::kTrainingFinishedKey), 1)
            << "kept once the scene is gone";
        // Points storage away from the temporary folder, which is deleted when this pass ends, and
        // drops the values read from it, so that the next case or test does not inherit them.
        platform::storage::setDataDirectory({});
        platform::Prefs::reload();
        resetRegistryToInitial();
    }
}

// A newcomer's first jump: the lesson's panel goes at 2 s, and a jump started any time in a third of a
// second clears the spikes. A spike bed barely shorter than the jump left a fifth of a second.
TEST(TrainingLevel, TheFirstLessonsJumpForgivesAThirdOfASecond) {
    const TempDir dir;
    // -1 means that no jump has cleared yet. The delays start at 0.4, so it cannot be mistaken for
    // one.
    float firstCleared = -1.0f, lastCleared = -1.0f;
    // Tries 25 jumps, from 0.4 s to 1.6 s after the panel goes, each in a run of its own. The
    // latest swipe is at 3.6 s and the run ends at 4.5 s, which leaves 0.9 s to land or die.
    for (int step = 0; step <= 24; ++step) {
        const float delay = 0.4f + 0.05f * static_cast<float>(step);
        const test::ScriptedRun run = test::scriptedRun(
            dir.path(), "Training", 4.5,
            R"([{"t": 2, "key": "Enter"}, {"t": )" + std::to_string(2.0f + delay) + R"(, "swipe": "up"}])");
        ASSERT_EQ(run.program.status, 0) << run.program.output;
        if (!run.state["runner"]["live"].get<bool>()) continue;
        if (firstCleared < 0.0f) firstCleared = delay;
        // The first cleared delay is compared with itself and passes. Later ones must follow the
        // last cleared one by a single step: if 0.80 clears, 0.85 fails and 0.90 clears, then 0.90
        // is compared with 0.85 and the gap is reported.
        EXPECT_NEAR(delay, lastCleared < 0.0f ? delay : lastCleared + 0.05f, 0.01f)
            << "the jumps that clear the spikes are one stretch of time";
        lastCleared = delay;
    }
    ASSERT_GE(firstCleared, 0.0f) << "no jump cleared the spikes";
    // Measured between samples that cleared, so the real window can be wider by up to almost one
    // step of 0.05 s at each end.
    EXPECT_GE(lastCleared - firstCleared, 0.3f) << "from " << firstCleared << " s to " << lastCleared;
}

// "Try again" after a death puts the runner back before the gate of the lesson it died in, and that lesson
// is shown again; a death in lesson 2 no longer starts the training over at lesson 1.
TEST(TrainingLevel, TryAgainGoesBackToTheLessonOfTheDeath) {
    const std::string retry = R"({"t": %, "click": "TrainingCanvas/LosePanel/Buttons/Playagain"})";
    // Fills the time into a fresh copy of the click event, leaving the template usable for the
    // next call: at(8) yields an event with "t": 8.000000.
    auto at = [&](double t) { return std::string(retry).replace(retry.find('%'), 1, std::to_string(t)); };
    // Each script makes the runner die, then clicks "Try again" half a second after deadAt. A
    // swipe at 2.6 s comes too early for the spikes, while one at 3.0 s clears them and leads on
    // to lesson 2. The third case dies there twice, to show that the first retry does not spoil
    // the second.
    struct Case {
        const char* name;
        std::string events;
        double deadAt;  // the runner lies dead with the lose panel up
        const char* lesson;
        float fromZ, toZ;  // where the runner stands, paused at the lesson's gate again
    } cases[] = {
        {"a death on lesson 1's spikes", R"({"t": 2, "key": "Enter"}, {"t": 2.6, "swipe": "up"}, )" + at(8),
         7.5, "Step1", 8.0f, 14.0f},
        {"a death at lesson 2's bar",
         R"({"t": 2, "key": "Enter"}, {"t": 3.0, "swipe": "up"}, {"t": 10, "key": "Enter"}, )" + at(16), 15.5,
         "Step2", 54.0f, 60.0f},
        {"a second death at lesson 2's bar",
         R"({"t": 2, "key": "Enter"}, {"t": 3.0, "swipe": "up"}, {"t": 10, "key": "Enter"}, )" + at(16) +
             R"(, {"t": 18, "key": "Enter"}, )" + at(26),
         25.5, "Step2", 54.0f, 60.0f},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        for (int fps : {60, 144}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(fps) + " fps");
            const std::string events = "[" + c.events + "]";
            const std::string flags = "--fps " + std::to_string(fps) + " --watch TrainingCanvas/LosePanel" +
                                      " --watch TrainingCanvas/Overlay/Steps";
            // The same script is run twice. This run stops before the last click and proves that
            // the runner is dead with the panel up; without it, a script that never killed the
            // runner could pass the checks below.
            const test::ScriptedRun dead = test::scriptedRun(dir.path(), "Training", c.deadAt, events, flags);
            ASSERT_EQ(dead.program.status, 0) << dead.program.output;
            ASSERT_FALSE(dead.state["runner"]["live"].get<bool>());
            ASSERT_TRUE(dead.state["objects"]["TrainingCanvas/LosePanel"]["activeInHierarchy"].get<bool>());

            // Ends 3.5 s after the last click, 11.5 s for a click at 8 s, which gives the runner
            // time to come back and reach the gate of its lesson.
            const test::ScriptedRun run =
                test::scriptedRun(dir.path(), "Training", c.deadAt + 4.0, events, flags);
            ASSERT_EQ(run.program.status, 0) << run.program.output;
            const auto& runner = run.state["runner"];
            EXPECT_TRUE(runner["live"].get<bool>());
            // A retry must bring back the main body, whichever one was enabled at the death.
            EXPECT_EQ(runner["enabledBody"], "main");
            const float z = runner["position"][2].get<float>();
            EXPECT_GE(z, c.fromZ);
            EXPECT_LT(z, c.toZ);
            EXPECT_EQ(run.state["timeScale"].get<float>(), 0.0f) << "the lesson stops the game again";
            EXPECT_EQ(run.state["objects"]["TrainingCanvas/Overlay/Steps"]["components"]["Animator"]
                               ["currentState"],
                      c.lesson);
            EXPECT_FALSE(run.state["objects"]["TrainingCanvas/LosePanel"]["activeInHierarchy"].get<bool>());
        }
    }
}

}  // namespace
