/*
 * Checks when routines begin, resume and end. Probe components in a small scene start them, the
 * scene's frames drive them, and they write notes to a journal whose order shows how control
 * passed between them. Starting a routine runs its body at once up to the first wait; later frames
 * resume it when that wait is over. Stopping it, or hiding or destroying its owner, ends it early.
 * The death tests at the end cover mistakes that stop the process.
 */
#include <gtest/gtest.h>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;
using platform::Routine;

// The name is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait. The journal is a plain pointer and must
// outlive the routine.
Routine waitThenNote(Journal* log, std::string name, float seconds, bool realtime) {
    log->push_back(name + ":begin");
    if (realtime)
        co_await platform::WaitForSecondsRealtime{seconds};
    else
        co_await platform::WaitForSeconds{seconds};
    log->push_back(name + ":end");
}

// Never finishes by itself. It counts after the wait, so the total is the number of times it was
// resumed, not started.
Routine countFrames(int* frames) {
    for (;;) {
        co_await platform::NextFrame{};
        ++*frames;
    }
}

Routine untilFlag(Journal* log, const bool* flag) {
    co_await platform::WaitUntil{[flag] { return *flag; }};
    log->push_back("until:end");
}

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        scene.load(R"({"objects": [
            {"name": "A", "components": [{"type": "Probe"}], "children": [{"name": "Kid", "components": [{"type": "Probe"}]}]},
            {"name": "B", "components": [{"type": "Probe"}]}
        ]})");
        // One frame passes before the test body, so the routines start in a scene that is already
        // running.
        scene.frame();
    }
    void TearDown() override { test::Probe::reset(); }
    test::Probe& probe(const char* path) { return scene.component<test::Probe>(path); }

    test::TestScene scene;
    Journal log;
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
    auto handle = probe("A").startRoutine(waitThenNote(&log, "r", 0.5f, false));
    EXPECT_EQ(log, (Journal{"r:begin"}));
    EXPECT_TRUE(scene.world.routines().isRunning(handle));
}

// The wait is 0.5 s throughout. At half speed 0.9 s of frames give 0.45 s of scaled time, too
// little, and 1.1 s give 0.55 s, enough. A realtime wait ignores the scale and ends even at zero.
struct WaitCase {
    const char* name;
    bool realtime;
    float timeScale;
    float seconds;  // how long the frames run
    bool ended;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsEndByTheirOwnClock) {
    const WaitCase& c = GetParam();
    platform::Time::timeScale = c.timeScale;
    probe("A").startRoutine(waitThenNote(&log, "r", 0.5f, c.realtime));
    scene.run(c.seconds);
    // The last note is either "r:begin" or "r:end", so this one comparison covers both outcomes.
    EXPECT_EQ(log.back() == "r:end", c.ended);
}

// The lambda turns the case's name into the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaitTest,
                         ::testing::Values(WaitCase{"ScaledNotYet", false, 1.0f, 0.45f, false},
                                           WaitCase{"ScaledDone", false, 1.0f, 0.55f, true},
                                           WaitCase{"ScaledFrozenAtScaleZero", false, 0.0f, 5.0f, false},
                                           WaitCase{"ScaledAtHalfSpeed", false, 0.5f, 0.9f, false},
                                           WaitCase{"ScaledAtHalfSpeedDone", false, 0.5f, 1.1f, true},
                                           WaitCase{"RealtimeAtScaleZero", true, 0.0f, 0.55f, true},
                                           WaitCase{"RealtimeNotYet", true, 0.0f, 0.45f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoutineTest, ScaledWaitResumesAfterTheUpdatesOfItsFrame) {
    bool sawEndBeforeLateUpdate = false;
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        if (p.name() == "A" && hook == "lateUpdate" && !log.empty() && log.back() == "r:end")
            sawEndBeforeLateUpdate = true;
    };
    probe("A").startRoutine(waitThenNote(&log, "r", 0.1f, false));
    scene.run(0.2f);
    EXPECT_TRUE(sawEndBeforeLateUpdate);
}

// Ten steps of 0.02 s make 0.2 s. Neither value is exact in binary, so rounding in the sum must
// not end the wait a step early or late.
TEST_F(RoutineTest, AWaitOfWholePhysicsStepsEndsAfterExactlyThatManySteps) {
    probe("A").startRoutine(waitThenNote(&log, "r", 0.2f, false));
    for (int i = 0; i < 9; ++i) scene.frame(platform::Time::fixedDeltaTime);
    EXPECT_EQ(log, (Journal{"r:begin"}));
    scene.frame(platform::Time::fixedDeltaTime);
    EXPECT_EQ(log, (Journal{"r:begin", "r:end"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    int frames = 0;
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        // The frame number holds for a single update, so the routine is started once, from inside
        // a running frame.
        if (p.name() == "A" && hook == "update" && platform::Time::frameCount == 5)
            p.startRoutine(countFrames(&frames));
    };
    while (platform::Time::frameCount < 4) scene.frame();
    scene.frame();  // started in this frame's update: it does not resume in the same frame
    EXPECT_EQ(frames, 0);
    for (int i = 0; i < 10; ++i) scene.frame();
    EXPECT_EQ(frames, 10);
}

// Unlike a start during update, a start between frames has the whole next frame ahead of it, so it
// is resumed there.
TEST_F(RoutineTest, NextFrameStartedBetweenFramesResumesInTheNextFrame) {
    int frames = 0;
    probe("A").startRoutine(countFrames(&frames));
    scene.frame();
    EXPECT_EQ(frames, 1);
}

TEST_F(RoutineTest, WaitUntilPollsItsPredicateEachFrame) {
    bool flag = false;
    probe("A").startRoutine(untilFlag(&log, &flag));
    scene.run(0.5f);
    EXPECT_TRUE(log.empty());
    flag = true;
    scene.frame();
    EXPECT_EQ(log, (Journal{"until:end"}));

    log.clear();
    probe("A").startRoutine(untilFlag(&log, &flag));
    // No frame has run since the start, so the note was written inside startRoutine itself.
    EXPECT_EQ(log, (Journal{"until:end"})) << "a predicate that already holds does not wait";
}

TEST_F(RoutineTest, StopRoutineEndsItAndStaleHandlesAreHarmless) {
    auto& a = probe("A");
    auto first = a.startRoutine(waitThenNote(&log, "one", 0.2f, false));
    auto second = a.startRoutine(waitThenNote(&log, "two", 0.2f, false));
    a.stopRoutine(first);
    EXPECT_FALSE(scene.world.routines().isRunning(first));
    scene.run(0.5f);
    EXPECT_EQ(log, (Journal{"one:begin", "two:begin", "two:end"}));
    // The first was stopped before and the second has run to its end, so both handles are stale;
    // the third is empty. Stopping any of them must do nothing.
    a.stopRoutine(first);
    a.stopRoutine(second);
    a.stopRoutine({});
    EXPECT_EQ(scene.world.routines().running(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesEndsOnlyThatComponentsRoutines) {
    probe("A").startRoutine(waitThenNote(&log, "a", 0.2f, false));
    probe("B").startRoutine(waitThenNote(&log, "b", 0.2f, false));
    probe("A").stopAllRoutines();
    scene.run(0.5f);
    EXPECT_EQ(log, (Journal{"a:begin", "b:begin", "b:end"}));
}

// Calling a routine function just creates it, and startRoutine runs it. On an inactive object not
// even the first note is written, and the returned handle tests false.
TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    scene.object("B").setActive(false);
    auto h = probe("B").startRoutine(waitThenNote(&log, "b", 0.1f, false));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
}

// setActive(false) ends the routine while it is still executing. Its frame can't be torn down
// under the running code, so it goes on to the next co_await and is not resumed from there.
Routine hideOwnObject(Journal* log, platform::GameObject* object) {
    log->push_back("hide:begin");
    co_await platform::WaitForSeconds{0.1f};
    object->setActive(false);
    log->push_back("hide:after-setActive");
    co_await platform::NextFrame{};
    log->push_back("hide:never");
}

// The handle comes by pointer because it is assigned after startRoutine returns. The first wait
// makes sure that has happened before it is read.
Routine stopSelf(Journal* log, platform::Component* owner, const platform::RoutineHandle* self) {
    co_await platform::NextFrame{};
    owner->stopRoutine(*self);
    log->push_back("stop:after-stop");
    co_await platform::NextFrame{};
    log->push_back("stop:never");
}

// A is hidden at 0.1 s, before Kid's 0.3 s wait is over, and hiding a parent ends its children's
// routines too. Switching A on again revives neither, though the frames that follow would be long
// enough.
TEST_F(RoutineTest, ARoutineThatHidesItsOwnObjectEndsAtItsNextWait) {
    probe("A").startRoutine(hideOwnObject(&log, &scene.object("A")));
    probe("A/Kid").startRoutine(waitThenNote(&log, "kid", 0.3f, false));
    scene.run(0.2f);
    scene.object("A").setActive(true);
    scene.run(0.5f);
    EXPECT_EQ(log, (Journal{"hide:begin", "kid:begin", "hide:after-setActive"}));
    EXPECT_EQ(scene.world.routines().running(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    platform::RoutineHandle handle;
    handle = probe("A").startRoutine(stopSelf(&log, &probe("A"), &handle));
    scene.run(0.2f);
    EXPECT_EQ(log, (Journal{"stop:after-stop"}));
    EXPECT_FALSE(scene.world.routines().isRunning(handle));
}

// The child is started while the parent's body is running, so its first part runs nested inside
// this call and the parent then carries on.
Routine parent(Journal* log, platform::Component* owner, platform::RoutineHandle* child) {
    log->push_back("parent:begin");
    *child = owner->startRoutine(waitThenNote(log, "child", 0.1f, false));
    log->push_back("parent:child-started");
    co_await platform::WaitForSeconds{0.2f};
    log->push_back("parent:end");
}

Routine killer(Journal* log, platform::Component* owner, const platform::RoutineHandle* victim) {
    co_await platform::NextFrame{};
    owner->stopRoutine(*victim);
    log->push_back("killer:stopped");
    co_await platform::WaitForSeconds{0.05f};
    log->push_back("killer:end");
}

TEST_F(RoutineTest, ARoutineStartsAnotherWhichRunsAtOnce) {
    platform::RoutineHandle child;
    probe("A").startRoutine(parent(&log, &probe("B"), &child));
    EXPECT_EQ(log, (Journal{"parent:begin", "child:begin", "parent:child-started"}));
    scene.run(0.5f);
    EXPECT_EQ(log,
              (Journal{"parent:begin", "child:begin", "parent:child-started", "child:end", "parent:end"}));
}

// The killer calls stopRoutine on A with a handle from B: the handle decides what is stopped, not
// the component asked. The victim is stopped in the next frame, long before its 0.3 s are up.
TEST_F(RoutineTest, ARoutineStopsAnotherRoutineThatIsWaiting) {
    platform::RoutineHandle victim = probe("B").startRoutine(waitThenNote(&log, "victim", 0.3f, false));
    probe("A").startRoutine(killer(&log, &probe("A"), &victim));
    scene.run(0.5f);
    EXPECT_EQ(log, (Journal{"victim:begin", "killer:stopped", "killer:end"}));
}

TEST_F(RoutineTest, SceneLoadEndsTheRoutinesOfDestroyedObjects) {
    probe("A").startRoutine(waitThenNote(&log, "a", 0.2f, false));
    scene.world.destroySceneObjects();
    // Checked before another frame runs: destroying the objects ends their routines at once.
    EXPECT_EQ(scene.world.routines().running(), 0u);
    scene.run(0.5f);
    EXPECT_EQ(log, (Journal{"a:begin"}));
}

TEST_F(RoutineTest, FramesAreReusedFromThePool) {
    for (int i = 0; i < 3; ++i) probe("A").startRoutine(waitThenNote(&log, "r", 0.1f, false));
    // Read while the three routines wait, each holding a block. The pool is shared, so the test
    // compares with this number and not with zero.
    const std::size_t inUse = Routine::poolBlocksInUse();
    scene.run(0.2f);
    EXPECT_EQ(Routine::poolBlocksInUse(), inUse - 3);
}

// Each level starts the next before reaching its own wait, so the calls nest without returning.
// The depth limit of 64 stops this with a message before the stack runs out.
Routine startsItselfBeforeWaiting(platform::Component* owner) {
    owner->startRoutine(startsItselfBeforeWaiting(owner));
    co_await platform::NextFrame{};
}

Routine throwsWhenResumed() {
    co_await platform::NextFrame{};
    throw std::runtime_error("a bad index");
}

using RoutineDeathTest = RoutineTest;

TEST_F(RoutineDeathTest, RoutinesStartingRoutinesWithoutEndStopWithAMessage) {
    EXPECT_DEATH(probe("A").startRoutine(startsItselfBeforeWaiting(&probe("A"))),
                 "routines started routines 64 deep.*co_await NextFrame");
}

TEST_F(RoutineDeathTest, AnExceptionLeavingARoutineStopsWithAMessage) {
    // Started outside EXPECT_DEATH, which shows that the start succeeds and that the death comes
    // from the resume in the frame.
    probe("A").startRoutine(throwsWhenResumed());
    EXPECT_DEATH(scene.frame(), "an exception left a routine");
}

}  // namespace
