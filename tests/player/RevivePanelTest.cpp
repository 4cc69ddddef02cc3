// Checkpoints and the revive offer, in the first story level's own scene.
#include "player/RevivePanel.h"

#include <gtest/gtest.h>

#include "common/CheckPointSystem.h"
#include "levels/ZuzuzeRestartGame.h"
#include "platform/ads/SimulatedAdClient.h"
#include "platform/physics/CharacterBody.h"
#include "platform/ui/Text.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Registry.h"
#include "support/TestScene.h"

namespace {

// The registry, the current ad client and deathEvent are shared by the whole process, so SetUp and
// TearDown put them back around a test. The scene runs for one second first, so a test body does
// not start on the scene's first frame.
class RevivePanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        platform::AdClient::setCurrent(&ads);
        scene.loadScene("DawnColonnade");
        scene.run(1.0f);
    }
    void TearDown() override {
        ZuzuzeController::deathEvent.clear();
        platform::AdClient::setCurrent(nullptr);
        resetRegistryToInitial();
    }

    ZuzuzeController& runner() { return scene.component<ZuzuzeController>("Player"); }
    RevivePanel& panel() { return scene.component<RevivePanel>("LevelCanvas/RevivePanel"); }
    CheckPointSystem& checkpoints() { return scene.component<CheckPointSystem>("CheckPoints"); }
    bool shown(const char* path) { return scene.object(path).activeSelf(); }
    // Sets the first count flags and clears the rest, so it can also take progress back: with
    // three flags, reach(1) gives true, false, false.
    void reach(std::size_t count) {
        for (std::size_t i = 0; i < checkpoints().boolCheckPoints.size(); ++i)
            checkpoints().boolCheckPoints[i] = i < count;
    }
    void die() {
        runner().StartEvent1();
        scene.frame();
    }

    // Declared before scene, so it is destroyed after it and the client outlives the scene's
    // objects.
    platform::SimulatedAdClient ads;
    test::TestScene scene;
};

TEST_F(RevivePanelTest, ADeathBeforeTheFirstCheckpointShowsOnlyTheLosePanel) {
    die();
    EXPECT_TRUE(shown("LevelCanvas/LosePanel"));
    EXPECT_FALSE(shown("LevelCanvas/RevivePanel"));
}

// Five items pay for three revives, which leaves 2. With two flags reached the expected place is
// CheckPoint1, the index being one less than the count, moved 2 units on in z.
TEST_F(RevivePanelTest, TheRevivePutsTheRunnerJustPastTheLastReachedCheckpoint) {
    Gold_manager::revival = 5;
    for (std::size_t reached : {1u, 2u, 3u}) {
        SCOPED_TRACE(reached);
        reach(reached);
        die();
        ASSERT_TRUE(shown("LevelCanvas/RevivePanel"));
        panel().YesButton();
        glm::vec3 expected =
            scene.object("CheckPoints/CheckPoint" + std::to_string(reached - 1)).transform.position();
        expected.z += 2.0f;
        EXPECT_EQ(scene.object("Player").transform.position(), expected);
        EXPECT_FALSE(shown("LevelCanvas/LosePanel"));
        EXPECT_FALSE(shown("LevelCanvas/RevivePanel"));
        // The countdown has to run out before the next death can count; the last test of this
        // fixture sees the runner live again by 3.5 seconds after a revive.
        scene.run(3.5f);
    }
    EXPECT_EQ(Gold_manager::revival, 2);
}

// Both passes go through CheckPoint0, yet the second one sets the second flag: the flags count
// passes and do not tell which volume was entered.
TEST_F(RevivePanelTest, PassingACheckpointVolumeMarksTheNextFlagEachTime) {
    platform::GameObject& player = scene.object("Player");
    const glm::vec3 inside =
        scene.object("CheckPoints/CheckPoint0").transform.position() - glm::vec3(0, 0, 1.5f);
    for (int pass = 0; pass < 2; ++pass) {
        player.transform.setPosition(inside);
        scene.run(0.1f);
        // 30 units back is outside the volume, so the next pass is a new entry.
        player.transform.setPosition(inside - glm::vec3(0, 0, 30));
        scene.run(0.1f);
    }
    EXPECT_EQ(checkpoints().boolCheckPoints, (std::vector<bool>{true, true, false}));
}

TEST_F(RevivePanelTest, OneItemPaysOnceThenOnlyTheVideoIsOffered) {
    Gold_manager::revival = 1;
    reach(1);
    die();
    EXPECT_TRUE(shown("LevelCanvas/RevivePanel/Yes"));
    EXPECT_EQ(scene.component<platform::Text>("LevelCanvas/RevivePanel/Count").text, "1");
    // Goes through the event system as a tap would, while the other tests call the panel's method
    // directly.
    EXPECT_TRUE(scene.events.click(scene.object("LevelCanvas/RevivePanel/Yes")));
    EXPECT_EQ(Gold_manager::revival, 0);
    scene.run(3.5f);
    die();
    EXPECT_TRUE(shown("LevelCanvas/RevivePanel")) << "the run-end handler was subscribed again";
    EXPECT_FALSE(shown("LevelCanvas/RevivePanel/Yes"));
    EXPECT_TRUE(shown("LevelCanvas/RevivePanel/Video"));
}

// The three tries differ in what the ad client does: nothing loaded, closed before its end,
// watched to its end. The third is the one that must close the panel.
TEST_F(RevivePanelTest, OnlyAVideoWatchedToItsEndRevives) {
    reach(2);
    die();
    ads.setLoaded(platform::AdKind::RewardedVideo, false);
    panel().WatchVideoButton();
    scene.frame();
    EXPECT_EQ(ads.shows(platform::AdKind::RewardedVideo), 0) << "nothing loaded, nothing shown";
    ads.setLoaded(platform::AdKind::RewardedVideo, true);
    ads.settings().closedFinished = false;
    panel().ShowVideo();
    scene.frame();
    EXPECT_EQ(ads.shows(platform::AdKind::RewardedVideo), 1);
    EXPECT_TRUE(shown("LevelCanvas/RevivePanel")) << "closed early: no revive";
    ads.setLoaded(platform::AdKind::RewardedVideo, true);
    ads.settings().closedFinished = true;
    panel().ShowVideo();
    scene.frame();
    EXPECT_FALSE(shown("LevelCanvas/RevivePanel"));
    EXPECT_TRUE(panel().revive);
    EXPECT_EQ(Gold_manager::revival, 0) << "a revive paid by a video leaves the count at 0";
}

TEST_F(RevivePanelTest, TheRunnerWaitsForTheCountdownAndRunsInNormalModeAtThePanelsSpeeds) {
    Gold_manager::revival = 1;
    reach(1);
    // a death in a slide
    runner().SwitchCollider();
    // The model is moved off its parent so that the revive has something to undo: it must switch
    // back to the standing body and put the local position back to zero.
    scene.object("Player/Zuzuze").transform.setLocalPosition({0, 0, 1.5f});
    die();
    panel().YesButton();
    // Taken right after the revive, so the exact comparison of z below shows that the countdown
    // lets no step of running through.
    const glm::vec3 at = scene.object("Player").transform.position();
    EXPECT_TRUE(scene.component<platform::CharacterBody>("Player").enabled());
    EXPECT_FALSE(scene.component<platform::CharacterBody>("Player/Zuzuze").enabled());
    EXPECT_EQ(scene.object("Player/Zuzuze").transform.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(runner()._speed, panel().speed);
    EXPECT_EQ(runner()._defaultSpeed, panel().defaultSpeed);
    EXPECT_EQ(runner()._forceSpeed, panel().forceSpeed);
    scene.frame();
    EXPECT_TRUE(scene.object("LevelCanvas/Countdown/Three").activeSelf());
    scene.run(1.5f);
    EXPECT_TRUE(scene.object("LevelCanvas/Countdown/Two").activeSelf());
    EXPECT_FALSE(scene.object("LevelCanvas/Countdown/Three").activeSelf());
    scene.run(1.0f);
    EXPECT_EQ(scene.object("Player").transform.position().z, at.z) << "still during the countdown";
    scene.run(1.0f);
    EXPECT_TRUE(runner().live);
    EXPECT_GT(scene.object("Player").transform.position().z, at.z + 1.0f);
}

TEST(ZuzuzeRestartGameTest, RestartFromAPausedGameRunsTimeAgain) {
    test::TestScene scene;
    scene.scenes.loadIndex();
    scene.load(R"({"objects": [{"name": "R", "components": [{"type": "ZuzuzeRestartGame"}]}]})");
    // A time scale of 0 stands for the pause; it is static, so it would carry over into the next
    // scene unless Restart puts it back to 1.
    platform::Time::timeScale = 0.0f;
    scene.component<ZuzuzeRestartGame>("R").Restart(10);
    scene.frame();
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_EQ(scene.scenes.activeSceneNumber(), 10);
}

}  // namespace
