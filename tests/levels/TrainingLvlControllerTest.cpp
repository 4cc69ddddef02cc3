/*
 * Checks that entering a training trigger stops the game clock, shows the panel and plays the
 * instruction for the configured step, and that StartTime undoes all of this. Each test loads the
 * same small scene with a chosen step number and drives it through HazardScene. The results are
 * read from the global time scale, the panel's active flag and the animator's state.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "levels/TrainingLvlController.h"
#include "platform/anim/Animator.h"

namespace {

using nlohmann::json;

// The trigger volume and the controller share one object, 10 units along z. References are given
// as paths from the root, so "Overlay/Panel" names the child that starts inactive.
json trainingScene(int step) {
    return json::array(
        {{{"name", "Overlay"},
          {"components", {{{"type", "Animator"}}}},
          {"children", {{{"name", "Panel"}, {"active", false}}}}},
         {{"name", "Step"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            {{"type", "TrainingLvlController"},
             {"_step", step},
             {"_animator", "Overlay"},
             {"_InvisiblePanel", "Overlay/Panel"}}}}}});
}

// Steps count from 1 and the array from 0, so step s is found at kStates[s - 1].
const char* const kStates[] = {"Step1", "Step2", "Step3", "Step4"};

class TrainingStep : public testing::TestWithParam<int> {
  protected:
    // timeScale is static and the parameterised test ends paused at 0, so without this reset the
    // next test would begin with a stopped clock.
    void TearDown() override { platform::Time::timeScale = 1.0f; }
};

TEST_P(TrainingStep, PausesShowsThePanelAndPlaysItsInstruction) {
    const int step = GetParam();
    test::HazardScene h(trainingScene(step));
    auto& overlay = h.scene.component<platform::Animator>("Overlay");
    h.visit("Player", "Step");
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_TRUE(h.scene.object("Overlay/Panel").activeSelf());
    // For step 2 the expected counts are 0, 1, 0, 0; for steps 0 and 5 they are all 0.
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(overlay.timesEntered(kStates[s - 1]), s == step ? 1 : 0) << kStates[s - 1];

    h.scene.component<TrainingLvlController>("Step").StartTime();
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(h.scene.object("Overlay/Panel").activeSelf());
    EXPECT_EQ(overlay.currentState(), "Default");

    h.step();  // the runner, parked while the game stood still, leaves the volume now
    h.visit("Player", "Step");
    EXPECT_EQ(platform::Time::timeScale, 0.0f) << "no once-only guard: a second entry pauses again";
}

// 0 and 5 have no instruction: the game still stops with the panel shown
INSTANTIATE_TEST_SUITE_P(TrainingLvlController, TrainingStep, testing::Values(1, 2, 3, 4, 0, 5));

TEST(TrainingLvlController, StartTimeWhileRunningHidesThePanelAndPlaysDefault) {
    test::HazardScene h(trainingScene(2));
    h.scene.object("Overlay/Panel").setActive(true);
    platform::Time::timeScale = 0.5f;
    h.scene.component<TrainingLvlController>("Step").StartTime();
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(h.scene.object("Overlay/Panel").activeSelf());
    EXPECT_EQ(h.scene.component<platform::Animator>("Overlay").currentState(), "Default");
}

TEST(TrainingLvlController, AnotherTagDoesNotPause) {
    test::HazardScene h(trainingScene(1));
    h.visit("Stranger", "Step");
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(h.scene.object("Overlay/Panel").activeSelf());
}

}  // namespace
