/*
 * Checks how a frame's length becomes scaled time, physics steps and the delta that the hooks see.
 * The fixture hangs a reaction on a Probe's hooks that counts fixed steps and records
 * Time::deltaTime inside fixedUpdate and update. The tests then run frames of chosen lengths and
 * compare these records with the static Time values.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using platform::Time;

class TimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        scene.load(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})");
        test::Probe::reaction() = [this](test::Probe&, const std::string& hook) {
            if (hook == "fixedUpdate") {
                ++steps;
                stepDelta = Time::deltaTime;
            }
            if (hook == "update") updateDelta = Time::deltaTime;
        };
    }
    void TearDown() override { test::Probe::reset(); }

    test::TestScene scene;
    int steps = 0;
    // Negative until a hook has run, so a hook that was never called can't pass for one that saw a
    // zero delta.
    float stepDelta = -1.0f;
    float updateDelta = -1.0f;
};

struct StepCase {
    float frameSeconds;
    int frames;
    float fixedDeltaTime;
    int expectedSteps;
};

class PhysicsStepTest : public TimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, StepsComeFromTheAccumulatedScaledTime) {
    const StepCase& c = GetParam();
    Time::fixedDeltaTime = c.fixedDeltaTime;
    for (int i = 0; i < c.frames; ++i) scene.frame(c.frameSeconds);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_FLOAT_EQ(stepDelta, c.fixedDeltaTime) << "inside a step deltaTime is the step";
    EXPECT_FLOAT_EQ(updateDelta, c.frameSeconds) << "after the steps deltaTime is the frame's again";
}

INSTANTIATE_TEST_SUITE_P(Rates, PhysicsStepTest,
                         ::testing::Values(StepCase{0.02f, 10, 0.02f, 10}, StepCase{0.01f, 10, 0.02f, 5},
                                           StepCase{0.05f, 2, 0.02f, 5},
                                           StepCase{1.0f / 60.0f, 61, 0.02f, 50},
                                           StepCase{1.0f / 60.0f, 60, 0.01f, 100},
                                           StepCase{0.1f, 3, 0.04f, 7}));

TEST_F(TimeTest, TimeScaleZeroRunsUpdatesWithZeroDeltaAndNoPhysicsStep) {
    scene.frame();
    Time::timeScale = 0.0f;
    const double before = Time::time;
    const double realBefore = Time::realtimeSinceStartup;
    steps = 0;
    test::Probe::journal().clear();
    scene.run(1.0f);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(updateDelta, 0.0f);
    EXPECT_EQ(test::Probe::only("update").size(), 60u);
    EXPECT_EQ(test::Probe::only("lateUpdate").size(), 60u);
    // Compared exactly: a scale of zero adds nothing at all, while the realtime clock moves on by
    // the full second.
    EXPECT_EQ(Time::time, before);
    EXPECT_NEAR(Time::realtimeSinceStartup - realBefore, 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60.0f, 1e-6f);

    Time::timeScale = 0.5f;
    scene.run(1.0f);
    // One second at half speed is 0.5 s, or 25 steps of 0.02 s. The counter was still zero from
    // the frozen second.
    EXPECT_EQ(steps, 25);
    EXPECT_NEAR(Time::time - before, 0.5, 1e-4);
}

TEST_F(TimeTest, AStallIsClampedSoItReleasesNoBurstOfSteps) {
    scene.frame(5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(updateDelta, Time::maximumDeltaTime);
    EXPECT_EQ(steps, 16);  // 1/3 s of 0.02 s steps
    EXPECT_NEAR(Time::realtimeSinceStartup, 5.0, 1e-6) << "realtime waits see the wall clock";
    // A negative frame length, as from a clock set back, counts as zero and doesn't run time
    // backwards.
    scene.frame(-1.0f);
    EXPECT_EQ(updateDelta, 0.0f);
}

TEST_F(TimeTest, FrameCountCountsFrames) {
    const auto start = Time::frameCount;
    scene.run(0.5f);
    EXPECT_EQ(Time::frameCount - start, 30u);
}

}  // namespace
