/*
 * Plays the RunnerTest scene from start to finish through pointer events, so that panel, runner,
 * camera, gauge and world zone are tested together. `PlayedScene` resets the static state, loads
 * the scene and counts deaths; `playTo` then runs to a distance and swipes before each obstacle.
 * Because a dead runner ends the running loop early, tests must check `live` themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "player/CameraFollow.h"
#include "player/RunnerFixture.h"

namespace {

// The RunnerTest scene played through the touch panel, as a finger on the screen would.
struct PlayedScene {
    test::TestScene scene;
    test::Counter deaths;

    PlayedScene() {
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
        ZuzuzeController::deathEvent.clear();
        scene.loadScene("RunnerTest");
        // The subscription follows the clear, which would remove it, and comes before the first
        // frame, so no death can go uncounted.
        ZuzuzeController::deathEvent.subscribe(&deaths, &test::Counter::hit);
        scene.frame();
    }
    ~PlayedScene() { ZuzuzeController::deathEvent.clear(); }

    ZuzuzeController& runner() { return scene.component<ZuzuzeController>("Player"); }
    // This reads the model, not the root, because the root stands still during a slide while the
    // model moves on.
    float z() { return scene.object("Player/Zuzuze").transform.position().z; }

    // A quick vertical swipe in the middle of the screen (screen y grows downwards): the finger moves in
    // one frame and lifts a tenth of a second later.
    void swipe(float screenDy) {
        scene.events.pointerDown(0, {640, 360});
        // The frame between press and move lets the panel see the touch before the drag. The 0.1 s
        // that follows is shorter than the fifth of a second a hold needs, so a swipe cannot start
        // a ghost effect.
        scene.frame();
        scene.events.pointerMove(0, {640, 360 + screenDy});
        scene.run(0.1f);
        scene.events.pointerUp(0, {640, 360 + screenDy});
        scene.frame();
    }
    // Plays up to `target`, jumping the gap at 60 m and the spikes at 90 m.
    void playTo(float target) {
        // Each take-off lies about 3 before its obstacle. One at or beyond `target` is skipped, so
        // `playTo(205)` jumps twice and a target of 57 or less not at all.
        for (float takeOff : {57.0f, 86.5f}) {
            if (takeOff >= target) break;
            runUntilZ(takeOff);
            swipe(-60);
        }
        runUntilZ(target);
    }
    void runUntilZ(float target, float maxSeconds = 60) {
        // At 60 frames a second the default limit is 3600 frames. The loop also stops at death, so
        // returning does not mean that the target was reached.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && z() < target && runner().live; ++i)
            scene.frame();
    }
};

TEST(RunnerTestScene, JumpingTheGapAndTheSpikesReachesTheEnd) {
    PlayedScene p;
    p.playTo(500.0f);
    EXPECT_TRUE(p.runner().live);
    EXPECT_GT(p.scene.object("Player").transform.position().z, 415.0f);
    EXPECT_EQ(p.deaths.count, 0);
    EXPECT_EQ(std::count(platform::Log::lines().begin(), platform::Log::lines().end(), "switch the world"), 1)
        << "leaving the zone shows its normal world";
}

TEST(RunnerTestScene, WithoutAJumpTheGapEndsTheRunOnce) {
    PlayedScene p;
    // Eight seconds leave time for the run to the gap, the music fade and the switching off of the
    // runner, which comes two seconds after a fall.
    p.scene.run(8.0f);
    ZuzuzeController& r = p.runner();
    EXPECT_FALSE(r.live);
    EXPECT_EQ(p.deaths.count, 1);
    EXPECT_EQ(p.scene.component<platform::AudioSource>("LoseSound").playSerial(), 1u);
    EXPECT_EQ(Xp_manager::timesToShowAds, 1);
    EXPECT_TRUE(p.scene.object("Canvas/DeathFade").activeSelf());
    EXPECT_FALSE(r.enabled());
    EXPECT_TRUE(p.scene.component<platform::AudioSource>("Music").mute);
    EXPECT_LT(p.scene.object("Player").transform.position().z, 70.0f);
}

TEST(RunnerTestScene, ASwipeDownSlidesAndTheModelCarriesTheCamera) {
    PlayedScene p;
    p.scene.run(1.0f);
    p.swipe(60);
    ASSERT_FALSE(p.runner().canPodkat);
    const float rootZ = p.scene.object("Player").transform.position().z;
    p.scene.run(0.4f);
    const auto& rig = p.scene.object("CameraRig").transform;
    const auto& follow = p.scene.component<CameraFollow>("CameraRig");
    // During the slide the root must not move at all, while the camera rig keeps its offset from
    // the model. Once the slide is over, the root has made up the distance.
    EXPECT_EQ(p.scene.object("Player").transform.position().z, rootZ);
    EXPECT_NEAR(rig.position().z, p.z() + follow.offset.z, 1e-3f);
    EXPECT_EQ(p.scene.component<platform::Animator>("Player/Zuzuze").currentState(), "Podkat");
    p.scene.run(0.6f);
    EXPECT_TRUE(p.runner().canPodkat);
    EXPECT_GT(p.scene.object("Player").transform.position().z, rootZ + 9.0f);
}

TEST(RunnerTestScene, TheCameraRisesLessThanTheRunnerInAJump) {
    PlayedScene p;
    p.scene.run(1.0f);
    const float cameraStart = p.scene.object("CameraRig").transform.position().y;
    p.swipe(-60);
    float runnerTop = 0.0f;
    float cameraTop = cameraStart;
    for (int i = 0; i < 40; ++i) {
        p.scene.frame();
        runnerTop = std::max(runnerTop, p.scene.object("Player").transform.position().y);
        cameraTop = std::max(cameraTop, p.scene.object("CameraRig").transform.position().y);
    }
    EXPECT_GT(runnerTop, 2.5f);
    // The camera starts above the ground, so its rise is compared rather than its height: for a
    // jump of 3 it must stay under 2.1.
    EXPECT_LT(cameraTop - cameraStart, runnerTop * 0.7f);
    EXPECT_EQ(p.scene.component<platform::Animator>("Player/Zuzuze").timesEntered("Jump"), 1);
}

TEST(RunnerTestScene, AHoldInTheZoneSwitchesItsWorld) {
    PlayedScene p;
    p.playTo(205.0f);
    ASSERT_TRUE(p.runner().live);
    // An empty gauge would end the hold at once, and this run may not have collected any souls.
    p.scene.component<ShkalaSouls>("Canvas/SoulBar").SetCurrentVal(60);
    p.scene.events.pointerDown(0, {640, 360});
    p.scene.run(0.5f);
    EXPECT_TRUE(p.scene.object("Reality/AnotherWorld").activeSelf());
    EXPECT_FALSE(p.scene.object("Reality/ThisWorld").activeSelf());
    EXPECT_TRUE(p.scene.component<platform::Animator>("CameraRig/Camera").getBool("Start"));
    EXPECT_TRUE(p.runner().live) << "the other world has a road too";
    p.scene.events.pointerUp(0, {640, 360});
    p.scene.run(0.3f);
    EXPECT_FALSE(p.scene.object("Reality/AnotherWorld").activeSelf());
    EXPECT_TRUE(p.scene.object("Reality/ThisWorld").activeSelf());
}

}  // namespace
