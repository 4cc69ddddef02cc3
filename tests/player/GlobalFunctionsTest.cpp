/*
 * Ends runs in the arena and checks what follows: the rating against the record, the gold and
 * experience awards, the lose panel and the saved values. Most tests set the distance on the
 * meter, let the runner die through StartEvent1 and then read the panel and the static totals. The
 * record, the awards and the death event outlive a scene, so the fixture resets them before each
 * test. The pause tests click the panel's buttons and watch time, music and the death handlers.
 */
#include <climits>

#include <gtest/gtest.h>

#include "common/ArenaScene.h"
#include "common/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "player/GlobalFunctions.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/Restart.h"
#include "support/TestScene.h"

namespace {

const char* const kCaptions[] = {"TextBAD", "TextNOTBAD", "TextGOOD", "TextNEWRECORD"};

struct RunEnd : ::testing::Test {
    test::TestScene scene;
    void SetUp() override {
        ZuzuzeController::deathEvent.clear();
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
    }
    // Handlers point at components of the scene, which is destroyed with the fixture right after
    // this, so none may stay in the static event.
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }

    // The order matters: the record is in place before the scene loads, as in play, while the
    // meter exists only after the load. StartEvent1 comes last because the death handlers read the
    // distance.
    void dieInArenaAt(int record, float metres) {
        Xp_manager::ArenaRecord = record;
        Xp_manager::firstMinute = false;  // as after the menu read the save file
        scene.loadScene("Arena");
        scene.component<MetronomCtrl>("ArenaCanvas/Metronom").metros = metres;
        scene.component<ZuzuzeController>("Player").StartEvent1();
    }
    // Joins the names of all active captions. A comparison with one name therefore also fails when
    // two are shown at once, and the result is empty when none is.
    std::string shownCaption() {
        std::string shown;
        for (const char* caption : kCaptions)
            if (scene.object(std::string("ArenaCanvas/LosePanel/") + caption).activeSelf()) shown += caption;
        return shown;
    }
};

// With a record of 100 the cases sit on both sides of each limit: 33.9 is bad and 34 not bad, 50
// not bad and 51 good, 100 good and 101 a new record. Equalling the record does not beat it. With
// a record of 0, one metre is already a new record but zero metres is not.
TEST_F(RunEnd, TheDistanceIsRatedAgainstTheRecord) {
    struct Case {
        int record;
        float metres;
        const char* caption;
        int recordAfter;
    } cases[] = {{0, 0.0f, "TextBAD", 0},         {0, 1.0f, "TextNEWRECORD", 1},
                 {100, 33.9f, "TextBAD", 100},    {100, 34.0f, "TextNOTBAD", 100},
                 {100, 50.0f, "TextNOTBAD", 100}, {100, 51.0f, "TextGOOD", 100},
                 {100, 100.0f, "TextGOOD", 100},  {100, 101.0f, "TextNEWRECORD", 101}};
    for (const Case& c : cases) {
        // Every case loads the arena again within one test, so handlers left from the case before
        // are dropped first.
        ZuzuzeController::deathEvent.clear();
        dieInArenaAt(c.record, c.metres);
        EXPECT_EQ(shownCaption(), c.caption) << c.record << " " << c.metres;
        EXPECT_EQ(Xp_manager::ArenaRecord, c.recordAfter) << c.record << " " << c.metres;
        EXPECT_TRUE(scene.object("ArenaCanvas/LosePanel").activeSelf());
        EXPECT_FALSE(scene.object("ArenaCanvas/PauseButton").activeSelf());
        EXPECT_TRUE(scene.component<Timer>("ArenaCanvas/Timer").loseORwin);
    }
}

// The best value is read after the record is updated: 223 metres against 222 shows 223 both on the
// panel and on the play screen, while 100 against 500 leaves 500 in both.
TEST_F(RunEnd, TheLosePanelShowsTheRunsNumbersAndTheHudTheNewBest) {
    struct Case {
        int record;
        float metres;
        const char *distance, *best, *gold, *xp, *hudBest;
    } cases[] = {{0, 100.0f, "100", "100", "+150", "+350", "100"},
                 {500, 100.0f, "100", "500", "+150", "+350", "500"},
                 {222, 223.0f, "223", "223", "+785", "+797", "223"}};
    auto shown = [&](const std::string& path) {
        return scene.component<platform::Text>("ArenaCanvas/" + path).text;
    };
    for (const Case& c : cases) {
        ZuzuzeController::deathEvent.clear();
        // SetUp runs once for the whole loop, so the record and the awards are put back here for
        // each case.
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
        dieInArenaAt(c.record, c.metres);
        EXPECT_EQ(shown("LosePanel/Results/Distance/Value"), c.distance);
        EXPECT_EQ(shown("LosePanel/Results/Best/Value"), c.best);
        EXPECT_EQ(shown("LosePanel/Results/Gold/Value"), c.gold);
        EXPECT_EQ(shown("LosePanel/Results/Xp/Value"), c.xp);
        EXPECT_EQ(shown("Record/Value"), c.hudBest) << "the play screen's Best behind the panel";
    }
}

// Up to 222 metres the expected values equal 1.5 gold and 3.5 experience a metre, rounded down: 3
// metres give 4 and 10. At 223 another rule takes over, and gold jumps from 333 to 785 while
// experience only goes from 777 to 797.
TEST_F(RunEnd, RewardsFollowTheTable) {
    struct Case {
        int metres, gold, xp;
    } cases[] = {{0, 0, 0},       {3, 4, 10},         {100, 150, 350},   {222, 333, 777},
                 {223, 785, 797}, {800, 5690, 12626}, {801, 5577, 23065}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalFunctions::goldFor(c.metres), c.gold) << c.metres;
        EXPECT_EQ(GlobalFunctions::xpFor(c.metres), c.xp) << c.metres;
    }
    // The table is not rising everywhere: one metre past 800 gold falls from 5690 to 5577, while
    // experience nearly doubles.
    EXPECT_LT(GlobalFunctions::goldFor(801), GlobalFunctions::goldFor(800));
    EXPECT_GT(GlobalFunctions::xpFor(801), GlobalFunctions::xpFor(800));
    // At very long distances the result stops at the largest int instead of overflowing.
    EXPECT_EQ(GlobalFunctions::xpFor(2000000000), INT_MAX);
}

TEST_F(RunEnd, OnlyTheFirstDeathOfARunBooksTheAwards) {
    dieInArenaAt(0, 100.0f);
    EXPECT_EQ(Gold_manager::awardGold, 150);
    EXPECT_EQ(Xp_manager::awardValue, 350);
    EXPECT_EQ(Xp_manager::ArenaRecord, 100);
    auto& handler = scene.component<GlobalFunctions>("ArenaCanvas");
    ZuzuzeController::deathEvent.subscribe(&handler, &GlobalFunctions::multi_G);  // as a granted revive does
    scene.object("ArenaCanvas/LosePanel").setActive(false);
    // 300 metres would beat the record of 100 and earn more, so unchanged totals show that the
    // second death booked nothing although it opened the panel again.
    scene.component<MetronomCtrl>("ArenaCanvas/Metronom").metros = 300.0f;
    scene.component<ZuzuzeController>("Player").StartEvent1();
    EXPECT_TRUE(scene.object("ArenaCanvas/LosePanel").activeSelf());
    EXPECT_EQ(Gold_manager::awardGold, 150);
    EXPECT_EQ(Xp_manager::awardValue, 350);
    EXPECT_EQ(Xp_manager::ArenaRecord, 100);
    // No handler is left after a death, which is why the revive above had to subscribe before the
    // second one.
    EXPECT_FALSE(ZuzuzeController::deathEvent.hasSubscribers());
}

// A crash or a kill after the run's end keeps its record and awards: the save is written at the end.
TEST_F(RunEnd, TheRecordAndTheAwardsSurviveARestartWithoutAPause) {
    resetRegistryToInitial();
    dieInArenaAt(0, 100.0f);
    // If the restart failed, the checks below could pass on values still in memory, so the test
    // stops here.
    ASSERT_TRUE(test::restartReadingTheSave());
    EXPECT_EQ(Xp_manager::ArenaRecord, 100);
    EXPECT_EQ(Gold_manager::awardGold, 150);
    EXPECT_EQ(Xp_manager::awardValue, 350);
}

// The meter stands at 500, so the missing awards are not due to a run without distance. The panel
// still opens, but without a rating caption.
TEST_F(RunEnd, OutsideTheArenaADeathShowsTheLosePanelAndBooksNothing) {
    scene.load(R"({"objects": [
      {"name": "Lose", "active": false, "children": [{"name": "TextBAD", "active": false}]},
      {"name": "Meter", "components": [{"type": "MetronomCtrl", "metros": 500}]},
      {"name": "Ui", "components": [{"type": "GlobalFunctions", "_losePanel": "Lose", "_metronom": "Meter"}]}]})");
    ZuzuzeController::deathEvent.raise();
    EXPECT_TRUE(scene.object("Lose").activeSelf());
    EXPECT_FALSE(scene.object("Lose/TextBAD").activeSelf());
    EXPECT_EQ(Gold_manager::awardGold, 0);
    EXPECT_EQ(Xp_manager::awardValue, 0);
}

TEST_F(RunEnd, PauseFreezesTimeAndResumeRestoresIt) {
    scene.loadScene("Arena");
    scene.frame(0.02f);
    auto& music = scene.component<platform::AudioSource>("Music");
    scene.events.click(scene.object("ArenaCanvas/PauseButton"));
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_TRUE(scene.object("ArenaCanvas/PausePanel").activeSelf());
    EXPECT_TRUE(music.isPaused());
    // The distance is compared exactly: with the time scale at 0, a second of frames must add
    // nothing at all.
    const float metres = scene.component<MetronomCtrl>("ArenaCanvas/Metronom").metros;
    scene.run(1.0f);
    EXPECT_EQ(scene.component<MetronomCtrl>("ArenaCanvas/Metronom").metros, metres);
    scene.events.click(scene.object("ArenaCanvas/PausePanel/Resume"));
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(scene.object("ArenaCanvas/PausePanel").activeSelf());
    EXPECT_TRUE(music.isPlaying());
}

// No death has happened here, so the handlers are still subscribed when the player leaves. They
// must go with the run, because the static event would otherwise keep them into the next scene.
TEST_F(RunEnd, LeavingFromThePauseDropsTheDeathHandlersOfALiveRunner) {
    scene.loadScene("Arena");
    scene.events.click(scene.object("ArenaCanvas/PauseButton"));
    scene.events.click(scene.object("ArenaCanvas/PausePanel/Leave"));
    EXPECT_FALSE(scene.object("ArenaCanvas/PausePanel").activeSelf());
    EXPECT_FALSE(ZuzuzeController::deathEvent.hasSubscribers());
    // the button then leaves for the main menu, with time running again
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    // The change of scene takes effect on a frame, so the active scene's name is read only after
    // one.
    scene.frame();
    EXPECT_EQ(scene.scenes.activeSceneName(), "BrindlexDemo");
}

TEST(ArenaScene, TheSceneListHasTheArenaUnderItsNumber) {
    test::TestScene scene;
    scene.scenes.loadIndex();
    const platform::SceneEntry* arena = scene.scenes.entry(kArenaScene);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->name, "Arena");
}

}  // namespace
