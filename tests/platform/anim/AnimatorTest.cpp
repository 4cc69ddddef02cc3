/*
 * Plays animator controllers from fixture files and checks state changes, keyed tracks, events and
 * how tracks find their targets. Parameters and triggers take effect on the next frame, whereas
 * play switches state at once. The tests then advance the scene in fixed steps and look at the
 * panel's transform or active flag, at the state counters, and at a Probe component that records
 * the operations called by events. Probe's records are shared between tests, so the fixture clears
 * them before and after each one.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ContentError.h"
#include "support/FixtureContent.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        scene.load(R"({"objects": [{"name": "Door",
            "components": [{"type": "Animator", "controller": "door.json"}, {"type": "Probe"}],
            "children": [{"name": "Panel"}]}]})");
        // A frame of zero length lets the animator enter its default state without moving its
        // clock, so the times below count from 0.
        scene.frame(0.0f);
    }
    void TearDown() override { test::Probe::reset(); }

    platform::Animator& animator() { return scene.component<platform::Animator>("Door"); }
    platform::GameObject& panel() { return scene.object("Door/Panel"); }
    // Splits the time into frames of 0.05 s. Adding 0.5 before the cast rounds to the nearest
    // count; otherwise a quotient such as 5.9999 for 0.3 s would lose a frame.
    void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) scene.frame(0.05f);
    }

    // Declared before the scene so that it is built first and destroyed last, and is there
    // whenever the scene loads a controller.
    test::FixtureContent content;
    test::TestScene scene;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysItsKeyedTrack) {
    EXPECT_EQ(animator().currentState(), "Idle");
    EXPECT_EQ(animator().timesEntered("Idle"), 1);
    // The track raises y by 10 over a one-second cycle, so half a second gives 5.
    play(0.5f);
    EXPECT_NEAR(panel().transform.localPosition().y, 5.0f, 1e-3f);
    play(0.75f);  // loops: 1.25 s is a quarter into the second cycle
    EXPECT_NEAR(panel().transform.localPosition().y, 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, BoolsChooseTransitionsAndEventsCallOperationsOnce) {
    animator().setBool("open", true);
    EXPECT_TRUE(animator().getBool("open"));
    // setBool just stores the value; the transition is taken when the animator next updates.
    scene.frame(0.05f);
    EXPECT_EQ(animator().currentState(), "Open");
    play(0.4f);
    // Still 0 here and 2 after another 0.2 s, which places the event between roughly 0.4 and 0.6 s
    // of the state.
    EXPECT_EQ(scene.component<test::Probe>("Door").counter, 0);
    play(0.2f);
    EXPECT_EQ(scene.component<test::Probe>("Door").counter, 2);
    play(2.0f);  // the state does not loop: the event does not come again
    EXPECT_EQ(scene.component<test::Probe>("Door").counter, 2);
    EXPECT_NEAR(panel().transform.localScale().x, 3.0f, 1e-3f);

    animator().setBool("open", false);
    scene.frame(0.05f);
    EXPECT_EQ(animator().currentState(), "Idle");
    EXPECT_EQ(animator().timesEntered("Idle"), 2);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
    animator().setTrigger("Death1");
    // The trigger stays set until a transition uses it up. Were it left set afterwards, Dead could
    // be entered again from Idle, and the count of 1 at the end would fail.
    EXPECT_TRUE(animator().triggerSet("Death1"));
    scene.frame(0.05f);
    EXPECT_EQ(animator().currentState(), "Dead");
    EXPECT_FALSE(animator().triggerSet("Death1"));
    play(0.3f);
    EXPECT_FALSE(panel().activeSelf()) << "the active track switched the panel off";
    play(0.3f);
    EXPECT_EQ(animator().currentState(), "Idle") << "the end of Dead leads back";
    EXPECT_EQ(animator().timesEntered("Dead"), 1);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSpeedScalesTime) {
    animator().setBool("open", true);  // or the way back to Idle would be taken at once
    animator().play("Open");
    EXPECT_EQ(animator().currentState(), "Open");
    animator().speed = 2.0f;
    // Six frames of 0.05 s at double speed; the event must still fire although each frame covers
    // 0.1 s of the clip.
    play(0.3f);  // 0.6 s of the clip
    EXPECT_EQ(scene.component<test::Probe>("Door").counter, 2);
    EXPECT_NEAR(animator().stateTime(), 0.6f, 1e-3f);
    // Playing the state that is already current restarts it: it counts as a new entry and its time
    // returns to 0.
    animator().play("Open");
    EXPECT_EQ(animator().timesEntered("Open"), 2);
    EXPECT_EQ(animator().stateTime(), 0.0f);
}

TEST_F(AnimatorTest, WhileTheGameIsPausedOnlyAnAnimatorOnRealTimePlays) {
    platform::Time::timeScale = 0.0f;
    // The scaled pass has to come first, since it expects the probe's counter still at 0 and the
    // unscaled pass raises it to 2. Calling play again in each pass restarts the state time.
    for (bool unscaled : {false, true}) {
        animator().unscaledTime = unscaled;
        animator().setBool("open", true);
        animator().play("Open");
        play(0.6f);
        EXPECT_NEAR(animator().stateTime(), unscaled ? 0.6f : 0.0f, 1e-3f) << "unscaled " << unscaled;
        EXPECT_EQ(scene.component<test::Probe>("Door").counter, unscaled ? 2 : 0) << "unscaled " << unscaled;
    }
    // The fixture's TearDown does not touch the time scale, so it is put back here for the tests
    // that follow.
    platform::Time::timeScale = 1.0f;
}

TEST_F(AnimatorTest, LoopingEventsComeOncePerCycle) {
    animator().play("Spin");
    play(1.0f);  // five cycles of 0.2 s
    EXPECT_EQ(test::Probe::only("Poke").size(), 5u);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreKept) {
    animator().play("NoSuchState");
    EXPECT_EQ(animator().currentState(), "NoSuchState");
    EXPECT_EQ(animator().timesEntered("NoSuchState"), 1);
    EXPECT_FALSE(animator().getBool("never-set"));
    animator().setBool("extra", true);
    EXPECT_TRUE(animator().getBool("extra"));
    // One more frame shows that updating in a state the controller doesn't know is tolerated.
    scene.frame(0.05f);
}

TEST(AnimatorControllerTest, AMissingControllerIsALoadError) {
    test::FixtureContent content;
    test::TestScene scene;
    EXPECT_THROW(
        scene.load(
            R"({"objects": [{"name": "A", "components": [{"type": "Animator", "controller": "none.json"}]}]})"),
        platform::ContentError);
    // A failed load must leave no half-built objects in the world.
    EXPECT_TRUE(scene.world.roots().empty());
}

}  // namespace

// The animator finds its tracks' targets once; a change to the hierarchy makes it look again.
TEST_F(AnimatorTest, ATrackFollowsItsPathWhenTheObjectThereIsReplaced) {
    play(0.5f);
    platform::GameObject& old = panel();
    // Takes the old panel out of the animator's path but keeps it alive, so the test can see
    // whether it still moves.
    old.setParent(nullptr);
    // The name has to match, because the track finds its target by path. The replacement is
    // parented before commit, so it enters the world already in place.
    platform::GameObject& replacement = scene.world.stageObject("Panel");
    replacement.setParent(&scene.object("Door"));
    scene.world.commit({&replacement});
    const glm::vec3 left = old.transform.localPosition();
    play(0.25f);
    EXPECT_EQ(old.transform.localPosition(), left) << "moved away, the old panel is no longer animated";
    // The animator's clock ran on through the swap: 0.5 + 0.25 s is three quarters of the cycle,
    // so y is 7.5.
    EXPECT_NEAR(replacement.transform.localPosition().y, 7.5f, 1e-3f);
}

TEST(AnimatorBindingTest, AColourTrackReachesARendererAddedAfterTheAnimatorStarted) {
    test::FixtureContent content;
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "Sign",
        "components": [{"type": "Animator", "controller": "glow.json"}],
        "children": [{"name": "Lamp"}]}]})");
    // During this run Lamp has no renderer, so the colour track has nothing to write to. The
    // renderer added next must be picked up without reloading or restarting the animator.
    scene.run(0.25f, 20.0f);
    auto& lamp = scene.object("Sign/Lamp").addComponent<platform::MeshRenderer>();
    scene.run(0.25f, 20.0f);
    EXPECT_NEAR(lamp.color().r, 0.5f, 1e-3f);
}
