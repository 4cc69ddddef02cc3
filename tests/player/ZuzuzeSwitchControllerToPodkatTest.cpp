/*
 * Drives a simulated runner through slides and checks how its two bodies hand over to each other.
 * A swipe down switches the main body off and the slide body on. The model then carries the
 * movement while the root stands still, until the root jumps to the model and the main body comes
 * back. Other tests send the slide body through trigger volumes and off edges, and check which
 * events, deaths and flags follow.
 */
#include <gtest/gtest.h>

#include "player/RunnerFixture.h"

namespace {

using test::json;
using test::RunnerWorld;

// The swipe is acted on during a step, so the slide body is checked after one. A failed ASSERT
// here leaves only this helper; the calling test carries on.
void startSlide(RunnerWorld& w) {
    w.input().swipe = _swipes::down;
    w.step();
    ASSERT_TRUE(w.slideBody().enabled());
}

TEST(Slide, TheModelCarriesTheRunForwardWhileTheRootStandsStill) {
    RunnerWorld w;
    startSlide(w);
    const glm::vec3 root = w.position();
    w.seconds(0.4f);
    EXPECT_EQ(w.position(), root);
    EXPECT_GT(w.modelPosition().z, root.z + 4.0f);
    EXPECT_NEAR(w.modelPosition().y, root.y, 1e-3f);
}

TEST(Slide, AtItsEndTheRootJumpsToTheModelAndTheBodiesSwitchBack) {
    test::RunnerTuning t;
    t.defaultSpeed = 0.3f;
    RunnerWorld w(json::array(), t);
    startSlide(w);
    const glm::vec3 root = w.position();
    float travelled = 0.0f;
    while (w.slideBody().enabled()) {
        // Sampled before each step, so when the loop ends it holds the model's offset from just
        // before the last step. That step still adds 0.3, the speed set above, which is why the
        // root is expected to have jumped by travelled + 0.3. At 0.3 a step, passing 11 takes at
        // least 37 steps.
        travelled = w.scene.object("Player/Zuzuze").transform.localPosition().z;
        w.step();
    }
    EXPECT_GT(travelled, 11.0f);
    EXPECT_NEAR(w.position().z - root.z, travelled + 0.3f, 1e-3f) << "with the slide's last step";
    EXPECT_EQ(w.scene.object("Player/Zuzuze").transform.localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(w.mainBody().enabled());
    EXPECT_TRUE(w.runner().canJump);
    EXPECT_TRUE(w.runner().canPodkat);
    EXPECT_FALSE(w.model().getBool("podkat"));
}

TEST(Slide, EndsAfterTimeToPodkat) {
    RunnerWorld w;
    startSlide(w);
    // The two checks bracket the end of the slide: still on at 0.78 s, off by 0.82 s. A change to
    // the slide's duration has to stay inside that window.
    w.seconds(0.78f);
    EXPECT_TRUE(w.slideBody().enabled());
    w.seconds(0.04f);
    EXPECT_FALSE(w.slideBody().enabled());
}

TEST(Slide, OffAnEdgeItFallsAndClearsCanPodkatYetStillEnds) {
    RunnerWorld w(json::array({test::roadObject(-10, 3, "Short")}), {}, true, false);
    startSlide(w);
    // Without this flag the test would pass even if the body never left the road, because the
    // check on canPodkat runs only in steps that are airborne and below it.
    bool fell = false;
    for (int i = 0; i < 38; ++i) {
        w.step();
        if (!w.slideBody().isGrounded() && w.modelPosition().y < -0.1f) {
            fell = true;
            EXPECT_FALSE(w.runner().canPodkat);
        }
    }
    EXPECT_TRUE(fell);
    w.seconds(0.1f);
    EXPECT_FALSE(w.slideBody().enabled());
    EXPECT_TRUE(w.runner().canPodkat);
}

TEST(Slide, GoNextBlockMetBySlideRaisesGoNextBlockPodkat) {
    RunnerWorld w(json::array({test::volumeObject("Next", "GoNextBlock", 4)}));
    test::Counter main;
    test::Counter slide;
    w.runner().goNextBlock.subscribe(&main, &test::Counter::hit);
    w.slide().goNextBlockPodkat.subscribe(&slide, &test::Counter::hit);
    startSlide(w);
    w.seconds(0.4f);
    // One volume must be heard once: the slide body reports it through its own event, and the main
    // body's event stays silent.
    EXPECT_EQ(main.count, 0);
    EXPECT_EQ(slide.count, 1);
    w.seconds(0.2f);
    EXPECT_FALSE(w.runner().AlreadyInCollider);
}

TEST(Slide, SoulsAndCavesAreIgnored) {
    // a cave's entry would leave jumpForceCeiling and its exit jumpForceDefault; ignored, it stays 0.4
    test::RunnerTuning t;
    t.jumpForceDefault = 0.3f;
    RunnerWorld w(json::array({test::volumeObject("Soul", "Soul", 3, 1, 0.4f, 0.8f),
                               test::volumeObject("Cave", "CaveNOjump", 5, 2, 0.4f, 0.8f)}),
                  t);
    w.gauge().SetCurrentVal(10);
    startSlide(w);
    w.seconds(0.5f);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f);
    w.seconds(0.4f);
    ASSERT_TRUE(w.mainBody().enabled());
    // The jump force proves nothing unless the cave is already behind the root, so this stops the
    // test early if the slide fell short.
    ASSERT_GT(w.position().z, 7.0f) << "the root is past the cave";
    w.input().swipe = _swipes::up;
    w.step();
    EXPECT_FLOAT_EQ(w.runner()._moveDirection.y, 0.4f);
}

TEST(Slide, PassesUnderABarAtOnePointTwoThatKillsARunner) {
    // the bar's underside is 1.2 m above the road: the slide body (0.8 m) passes, the runner (1.8 m) does not
    for (bool sliding : {true, false}) {
        // Centred at 1.5 and 0.6 high, the bar starts at 1.5 - 0.3 = 1.2. Each pass gets a fresh
        // world, so the death in one cannot leak into the other. The full second outlasts the
        // slide, so a runner standing up too early would die as well.
        RunnerWorld w(json::array({test::volumeObject("Bar", "Death_OnGround", 6, 1, 1.5f, 0.6f)}));
        if (sliding) startSlide(w);
        w.seconds(1.0f);
        EXPECT_EQ(w.runner().live, sliding);
    }
}

TEST(Slide, DeathOnTheGroundInASlideRaisesEveryTimeAndLeavesTheSlideBodyOn) {
    RunnerWorld w(json::array({test::volumeObject("Spikes", "Death_OnGround", 3, 1, 0.4f, 0.8f),
                               test::volumeObject("Spikes2", "Death_OnGround", 40, 1, 0.4f, 0.8f)}));
    test::Counter deaths;
    ZuzuzeController::deathEvent.subscribe(&deaths, &test::Counter::hit);
    Xp_manager::timesToShowAds = 9;
    startSlide(w);
    w.seconds(0.3f);
    EXPECT_FALSE(w.runner().live);
    EXPECT_EQ(deaths.count, 1);
    EXPECT_EQ(w.lose().playSerial(), 1u);
    EXPECT_TRUE(w.model().triggerSet("Death2"));
    EXPECT_FALSE(w.slide().alone);
    EXPECT_EQ(w.runner()._speed, 0.0f);
    EXPECT_EQ(w.runner()._defaultSpeed, 0.0f);
    EXPECT_TRUE(w.scene.object("Fade").activeSelf());
    EXPECT_EQ(Xp_manager::timesToShowAds, 10) << "the slide body leaves the count to the main body";

    // The model is moved, not the root, because the slide body travels with it. The runner is
    // already dead here, yet a second ground volume must raise the event and play the sound again.
    w.scene.object("Player/Zuzuze").transform.setPosition({0, 0, 40});
    w.step();
    EXPECT_EQ(deaths.count, 2);
    EXPECT_EQ(w.lose().playSerial(), 2u);

    // The slide's time still runs out after death and gives canPodkat back, but with alone cleared
    // the switch to the main body is left out.
    w.seconds(1.0f);
    EXPECT_TRUE(w.runner().canPodkat);
    EXPECT_TRUE(w.slideBody().enabled()) << "not alone: the bodies stay switched";
    EXPECT_FALSE(w.mainBody().enabled());
}

// Unlike a ground death, this one must not repeat: the second volume adds neither an event nor a
// sound.
TEST(Slide, FallOutInASlideDiesOnceAndSwitchesTheRunnerOff) {
    RunnerWorld w(json::array({test::volumeObject("Abyss", "Death_Out", 3, 1, 0.4f, 0.8f),
                               test::volumeObject("Abyss2", "Death_Out", 40, 1, 0.4f, 0.8f)}));
    test::Counter deaths;
    ZuzuzeController::deathEvent.subscribe(&deaths, &test::Counter::hit);
    startSlide(w);
    w.seconds(0.3f);
    EXPECT_EQ(deaths.count, 1);
    w.scene.object("Player/Zuzuze").transform.setPosition({0, 0, 40});
    w.step();
    EXPECT_EQ(deaths.count, 1);
    EXPECT_EQ(w.lose().playSerial(), 1u);
    EXPECT_EQ(Xp_manager::timesToShowAds, 2);
    w.seconds(2.1f);
    EXPECT_FALSE(w.runner().enabled());
}

// The slide's fall carries over from slide to slide. After ten slides on the flat, a slide off an edge
// still meets a 4-unit "Death_Out" volume below it instead of stepping past it, and the run ends.
TEST(Slide, AfterTenSlidesASlideOffAnEdgeStillMeetsTheVolumeBelow) {
    // The volume is centred at y -3 and 4 high, so it spans -5 to -1. The fall speed carried over
    // from earlier slides has to stay small enough for some step to land in that span.
    RunnerWorld w(json::array(
        {test::roadObject(1000, 1003, "Ledge"), test::volumeObject("Abyss", "Death_Out", 1020, 40, -3, 4)}));
    for (int slide = 0; slide < 10; ++slide) {
        startSlide(w);
        while (w.slideBody().enabled()) w.step();
        w.step();
    }
    ASSERT_TRUE(w.runner().live);
    w.scene.object("Player").transform.setPosition({0.0f, w.position().y, 1000.0f});
    w.step();
    startSlide(w);
    // Stops at the death; the limit of 200 steps keeps a runner that missed the volume from
    // falling forever.
    for (int i = 0; i < 200 && w.runner().live; ++i) w.step();
    EXPECT_FALSE(w.runner().live) << "fell past the volume to y " << w.modelPosition().y;
}

TEST(Slide, ModelJumpFlagFollowsTheMainBody) {
    RunnerWorld w;
    w.input().swipe = _swipes::up;
    w.step(2);
    EXPECT_TRUE(w.model().getBool("jump"));
    w.seconds(1.2f);
    EXPECT_FALSE(w.model().getBool("jump"));
}

TEST(Slide, PodkatfuncDoesNothingInTheAir) {
    test::RunnerTuning high;
    high.start = {0.0f, 3.0f, 0.0f};
    RunnerWorld w(json::array(), high);
    // Called directly, without a swipe or a step, while the runner still hangs at its start height
    // of 3.
    w.animation().podkatfunc();
    EXPECT_FALSE(w.model().getBool("podkat"));
}

}  // namespace
