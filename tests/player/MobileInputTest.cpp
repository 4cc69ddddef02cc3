/*
 * Feeds pointer events into the touch input and checks the gestures, holds, boost and ghost effect
 * that come of them. A drag sets swipe, which the runner acts on at its next step. A still finger
 * becomes a hold only after a delay, and with a charged gauge inside a zone the world is switched
 * a little later, so the tests alternate between events and stretches of time. Log, time scale and
 * control settings are shared between tests, and a test that changes the last two puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "player/Controls.h"
#include "player/RunnerFixture.h"

namespace {

using test::json;
using test::RunnerWorld;

platform::PointerEventData moved(float dx, float dy) {
    platform::PointerEventData e;
    e.delta = {dx, dy};
    return e;
}

struct GestureCase {
    const char* name;
    float dx, dy;
    float deltaSwipe;
    bool canJump, canPodkat;
    _swipes pending;
    _swipes expected;
};

// Movement must be more vertical than sideways to count, so 10 by 10 sets nothing. The height is
// then compared with deltaSwipe: at a limit of 5, a move of 5.5 is up, while exactly 5 is down
// although it points upwards. The runner's canJump and canPodkat bar up and down, and a gesture
// still waiting is not overwritten.
const GestureCase kGestures[] = {
    {"UpwardsIsUp", 2, 14, 0, true, true, _swipes::nothing, _swipes::up},
    {"DownwardsIsDown", -3, -14, 0, true, true, _swipes::nothing, _swipes::down},
    {"AtDeltaSwipeIsDown", 0, 5, 5, true, true, _swipes::nothing, _swipes::down},
    {"JustAboveDeltaSwipeIsUp", 0, 5.5f, 5, true, true, _swipes::nothing, _swipes::up},
    {"ExactlyDiagonalSetsNothing", 10, 10, 0, true, true, _swipes::nothing, _swipes::nothing},
    {"SidewaysSetsNothing", 14, 3, 0, true, true, _swipes::nothing, _swipes::nothing},
    {"UpInTheAirSetsNothing", 0, 14, 0, false, true, _swipes::nothing, _swipes::nothing},
    {"DownWhileSlideIsBarredSetsNothing", 0, -14, 0, true, false, _swipes::nothing, _swipes::nothing},
    {"APendingGestureIsKept", 0, -14, 0, true, true, _swipes::up, _swipes::up},
};

class DragBegin : public testing::TestWithParam<GestureCase> {};

TEST_P(DragBegin, SetsTheGesture) {
    const GestureCase& c = GetParam();
    test::RunnerTuning high;
    RunnerWorld w;
    MobileInput& in = w.input();
    in.deltaSwipe = c.deltaSwipe;
    in.swipe = c.pending;
    w.runner().canJump = c.canJump;
    w.runner().canPodkat = c.canPodkat;
    // The finger goes down before it drags, so the last two checks show that the start of a drag
    // cancels the touch, even when the move sets no gesture.
    in.onPointerDown({});
    in.onBeginDrag(moved(c.dx, c.dy));
    EXPECT_EQ(in.swipe, c.expected);
    EXPECT_TRUE(in.iBeginDrag);
    EXPECT_FALSE(in.isTouch);
    EXPECT_FALSE(in.holding);
}

INSTANTIATE_TEST_SUITE_P(MobileInput, DragBegin, testing::ValuesIn(kGestures),
                         [](const testing::TestParamInfo<GestureCase>& info) {
                             // The names become part of the test names, so each must be unique and
                             // made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(MobileInput, StartsIdleAndCommandsTheCameraOffAtEveryDragEnd) {
    RunnerWorld w;
    EXPECT_EQ(w.input().swipe, _swipes::nothing);
    // Set to another value first, so that the 3 can only come from the end of the drag.
    w.camera().ghostEffectInt = 2;
    w.input().onEndDrag({});
    EXPECT_EQ(w.camera().ghostEffectInt, 3);
}

TEST(MobileInput, AFingerUpDuringAPauseLeavesNoRoutinesWaiting) {
    RunnerWorld w;
    const float scale = platform::Time::timeScale;
    platform::Time::timeScale = 0.0f;
    const std::size_t before = platform::Routine::poolBlocksInUse();
    // With time stopped, a waiting routine never comes due. One started on each frame would leave
    // hundreds after 600 steps, so at most two more blocks may be in use than before.
    w.step(600);
    EXPECT_LE(platform::Routine::poolBlocksInUse(), before + 2);
    platform::Time::timeScale = scale;
}

TEST(MobileInput, ASidewaysMoveReplacesAPendingJump) {
    RunnerWorld w;
    MobileInput& in = w.input();
    in.onBeginDrag(moved(0, 14));
    in.onDrag(moved(0, 14));
    ASSERT_EQ(in.swipe, _swipes::up);
    // The jump is still waiting because no step has run since the upward drag. The sideways move
    // takes its place in time, and the runner does not jump at the next step.
    in.onDrag(moved(5, 1));
    EXPECT_EQ(in.swipe, _swipes::right);
    EXPECT_TRUE(in.swipeRight);
    EXPECT_FALSE(in.swipeLeft);
    w.step();
    EXPECT_FALSE(w.runner().Ijumping);
}

TEST(MobileInput, RubbingLeftAndRightRequestsTheBoostUntilTheFingerLifts) {
    RunnerWorld w;
    // A step with the gauge at zero clears the boost, so the gauge is charged before rubbing.
    w.gauge().SetCurrentVal(50);
    MobileInput& in = w.input();
    in.onBeginDrag(moved(12, 0));
    in.onDrag(moved(12, 0));
    // Short enough that the check begun by the first move is still waiting when the finger turns.
    // The turn changes the direction flags at once, but the boost, held in the flag named nothing,
    // comes only when that check is done.
    w.seconds(0.1f);
    in.onDrag(moved(-12, 0));
    EXPECT_TRUE(in.swipeLeft);
    EXPECT_FALSE(in.swipeRight);
    EXPECT_FALSE(in.nothing);
    w.seconds(0.3f);
    EXPECT_TRUE(in.nothing) << "the finger turned while the first check waited";
    in.onEndDrag({});
    EXPECT_FALSE(in.nothing);
    EXPECT_FALSE(in.swipeLeft);
    EXPECT_FALSE(in.swipeRight);
    EXPECT_FALSE(in.iBeginDrag);
    EXPECT_EQ(in.swipe, _swipes::nothing);
}

// Only rubbing to and fro boosts: a drag one way, to the right or to the left, never does.
TEST(MobileInput, OneWayDragRequestsNoBoost) {
    for (const float dx : {12.0f, -12.0f}) {
        RunnerWorld w;
        w.gauge().SetCurrentVal(50);
        MobileInput& in = w.input();
        in.onBeginDrag(moved(dx, 0));
        for (int i = 0; i < 20; ++i) {
            in.onDrag(moved(dx, 0));
            w.step();
            // Checked at every step, so a boost that came and went during the drag would be caught
            // too.
            EXPECT_FALSE(in.nothing) << "a drag of " << dx << " px a frame boosts at step " << i;
        }
    }
}

TEST(MobileInput, ASlowSidewaysMoveClearsTheBoost) {
    RunnerWorld w;
    w.gauge().SetCurrentVal(50);
    MobileInput& in = w.input();
    in.nothing = true;
    // The move is more sideways than vertical, but too small to keep the boost that was set by
    // hand above.
    in.onDrag(moved(0.8f, 0.1f));
    EXPECT_FALSE(in.nothing);
}

TEST(MobileInput, TheGaugeAtZeroEndsEveryHoldAndClearsTheBoost) {
    RunnerWorld w;
    MobileInput& in = w.input();
    // The gauge was never charged in this world. One step is enough to drop the touch, so half a
    // second later, well past the usual hold time, no hold has formed.
    in.onPointerDown({});
    in.nothing = true;
    w.step();
    EXPECT_FALSE(in.nothing);
    EXPECT_FALSE(in.isTouch);
    w.seconds(0.5f);
    EXPECT_FALSE(in.holding);
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    EXPECT_FALSE(w.cameraAnimator().getBool("Start"));
}

// A zone around the runner's start with both block groups.
json zoneAtStart() {
    json zone = test::volumeObject("Zone", "ChangeTheReality", 0, 400);
    zone["components"].push_back(
        {{"type", "ChangeWorldTrigger"}, {"anotherWorldBLOCK", "Another"}, {"deleteThisWorldBLOCK", "This"}});
    return json::array({zone, {{"name", "This"}}, {{"name", "Another"}, {"active", false}}});
}

// Counts over the whole log, so the number adds up: 1 after the switch to the other world, 2 after
// the way back.
long switches() {
    const auto& lines = platform::Log::lines();
    return std::count(lines.begin(), lines.end(), "switch the world");
}

struct HoldFixture {
    RunnerWorld w{zoneAtStart()};
    // The step after charging lets the input notice the zone before a test puts the finger down.
    HoldFixture() {
        w.gauge().SetCurrentVal(50);
        w.step();
    }
    // Each of the two checks asks for both groups, so a half-done switch, with both or neither
    // active, satisfies neither.
    bool switched() { return w.scene.object("Another").activeSelf() && !w.scene.object("This").activeSelf(); }
    bool normal() { return !w.scene.object("Another").activeSelf() && w.scene.object("This").activeSelf(); }
};

// Follows one effect from touch to release. The hold begins between 0.18 and 0.22 seconds and
// starts the gauge and the camera, the music slows one frame later, and the world has changed by
// 0.44.
TEST(MobileInput, GhostEffectTimelineFromAStillFinger) {
    HoldFixture f;
    RunnerWorld& w = f.w;
    MobileInput& in = w.input();
    ASSERT_TRUE(in.hasCollider);
    in.onPointerDown({});
    EXPECT_TRUE(in.isTouch);
    EXPECT_TRUE(in.inState);
    w.seconds(0.18f);
    EXPECT_FALSE(in.holding);
    EXPECT_FLOAT_EQ(w.music().pitch, 1.0f);
    w.seconds(0.04f);  // 0.22 s
    EXPECT_TRUE(in.holding);
    EXPECT_TRUE(in.localEndEffect);
    EXPECT_TRUE(w.gauge().upingSoulShkala);
    EXPECT_TRUE(w.cameraAnimator().getBool("Start"));
    EXPECT_EQ(w.camera().ghostEffectInt, 1);
    EXPECT_TRUE(f.normal());
    w.step();
    EXPECT_FLOAT_EQ(w.music().pitch, 0.9f) << "from the first frame after the hold began";
    w.seconds(0.2f);  // 0.44 s
    EXPECT_TRUE(f.switched());
    EXPECT_EQ(switches(), 1);
    EXPECT_EQ(w.camera().ghostEffectInt, 2);
    EXPECT_LT(w.gauge().GetCurrentVal(), 50.0f);

    // Lifting the finger stops the gauge and the camera at once, the music recovers at the next
    // step, and the world comes back within another 0.22 seconds.
    in.onPointerUp({});
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    EXPECT_FALSE(w.cameraAnimator().getBool("Start"));
    EXPECT_FALSE(in.inState);
    w.step();
    EXPECT_FLOAT_EQ(w.music().pitch, 1.0f);
    w.seconds(0.22f);
    EXPECT_TRUE(f.normal());
    EXPECT_EQ(switches(), 2);
}

// The second is counted from the end of the effect, not from the last touch. The effect ends at
// the first lift, the next touch comes 0.5 seconds later and is refused, and the third comes after
// 0.5 + 0.3 + 0.3 = 1.1 seconds and is accepted. The refused touch does not start the wait again.
TEST(MobileInput, ATouchWithinASecondOfAGhostEffectHoldsButStartsNone) {
    HoldFixture f;
    RunnerWorld& w = f.w;
    MobileInput& in = w.input();
    in.onPointerDown({});
    w.seconds(0.5f);
    in.onPointerUp({});
    w.seconds(0.5f);
    in.onPointerDown({});
    w.seconds(0.3f);
    EXPECT_TRUE(in.holding);
    EXPECT_FALSE(in.inState);
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    EXPECT_FLOAT_EQ(w.music().pitch, 1.0f);
    in.onPointerUp({});
    w.seconds(0.3f);
    in.onPointerDown({});
    EXPECT_TRUE(in.inState) << "a second has passed";
}

TEST(MobileInput, AFingerThatDragsBeforeTheHoldNeverHolds) {
    HoldFixture f;
    RunnerWorld& w = f.w;
    MobileInput& in = w.input();
    in.onPointerDown({});
    // Shorter than the hold time, so the drag arrives while the hold is still undecided and
    // cancels it.
    w.seconds(0.1f);
    in.onBeginDrag(moved(14, 0));
    w.seconds(0.4f);
    EXPECT_FALSE(in.holding);
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    EXPECT_TRUE(f.normal());
}

TEST(MobileInput, ADragDuringAHoldEndsTheEffectWithoutACooldown) {
    HoldFixture f;
    RunnerWorld& w = f.w;
    MobileInput& in = w.input();
    in.onPointerDown({});
    w.seconds(0.5f);
    ASSERT_TRUE(f.switched());
    in.onBeginDrag(moved(14, 0));
    // The sideways drag ends the effect within the event, without waiting for a step. The touch
    // after it, less than a second later, may start a new effect, which it could not after a plain
    // lift.
    in.onDrag(moved(14, 0));
    EXPECT_FALSE(in.localEndEffect);
    EXPECT_FALSE(in.iBeginDrag);
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    EXPECT_FALSE(w.cameraAnimator().getBool("Start"));
    w.seconds(0.22f);
    EXPECT_TRUE(f.normal());
    in.onEndDrag({});
    in.onPointerDown({});
    EXPECT_TRUE(in.inState);
}

TEST(MobileInput, AVerticalDragDuringAHoldIsEndedByTheRunner) {
    HoldFixture f;
    RunnerWorld& w = f.w;
    MobileInput& in = w.input();
    in.onPointerDown({});
    w.seconds(0.5f);
    in.onBeginDrag(moved(0, 14));
    in.onDrag(moved(0, 14));
    // Unlike a sideways drag, an upward one leaves the effect on. It ends at the next step, when
    // the runner takes up the jump.
    EXPECT_TRUE(in.localEndEffect);
    w.step();
    EXPECT_TRUE(w.runner().Ijumping);
    EXPECT_FALSE(in.localEndEffect);
    EXPECT_FALSE(in.iBeginDrag);
    EXPECT_FALSE(w.gauge().upingSoulShkala);
    w.seconds(0.22f);
    EXPECT_TRUE(f.normal());
}

TEST(MobileInput, WithAnEmptyGaugeNoGhostEffectStarts) {
    RunnerWorld w(zoneAtStart());
    MobileInput& in = w.input();
    // The zone is present but the gauge was left uncharged, and half a second is enough for both
    // the hold and the switch to have come.
    in.onPointerDown({});
    w.seconds(0.5f);
    EXPECT_FALSE(w.cameraAnimator().getBool("Start"));
    EXPECT_EQ(switches(), 0);
    EXPECT_FALSE(w.scene.object("Another").activeSelf());
}

TEST(MobileInput, UnwiredCameraGaugeAndMusicDoNotStopTheGestures) {
    // This second input is wired only to the runner. The calls below take it through a hold, a
    // lift, a drag both ways and the end of the gauge, so each path meets the unset references.
    RunnerWorld w(json::array(
        {{{"name", "Bare"}, {"components", {{{"type", "MobileInput"}, {"zuzuzeController", "Player"}}}}}}));
    MobileInput& in = w.scene.component<MobileInput>("Bare");
    in.onPointerDown({});
    w.seconds(0.5f);
    in.onPointerUp({});
    in.onPointerDown({});
    in.onBeginDrag(moved(0, 14));
    in.onDrag(moved(12, 0));
    in.onDrag(moved(-12, 0));
    w.seconds(0.4f);
    in.onEndDrag({});
    in.OffEffectAfterEndShkala();
    w.step();
    EXPECT_EQ(in.swipe, _swipes::nothing);
}

}  // namespace

namespace {

// The hold time the player sets applies from the next touch: a still finger holds, and the ghost effect
// starts, that much later.
TEST(MobileInput, TheHoldTimeThePlayerSetsDecidesWhenAStillFingerHolds) {
    for (const float holdSeconds : {0.2f, 0.45f, 0.12f}) {
        // Set before the finger goes down, since a touch uses the time in force when it begins.
        ControlSettings::current().setHoldSeconds(holdSeconds);
        HoldFixture f;
        MobileInput& in = f.w.input();
        in.onPointerDown({});
        // The two waits bracket the set time: for 0.45 the finger is checked at 0.42, still
        // without a hold, and at 0.47, when it must hold.
        f.w.seconds(holdSeconds - 0.03f);
        EXPECT_FALSE(in.holding) << holdSeconds;
        f.w.seconds(0.05f);
        EXPECT_TRUE(in.holding) << holdSeconds;
        EXPECT_TRUE(f.w.gauge().upingSoulShkala) << holdSeconds;
        in.onPointerUp({});
    }
    // There is no fixture here to put the settings back, and a changed hold time would shift the
    // timing of later tests.
    ControlSettings::current() = ControlSettings();
}

}  // namespace
