/*
 * Drives a character body through a trigger volume in fixed steps and compares what both objects
 * were told with the contacts worked out by hand. The fixture loads the track and hooks the
 * probes, so that the runner's own fixedUpdate moves the body by the current speed; a case then
 * steps, changes the scene and reads the static probe journal. Since positions follow from the
 * number of steps alone, the step counts and the speed must be kept in agreement with the track's
 * measurements.
 */
#include <gtest/gtest.h>

#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// A body that a probe on its object moves 0.5 along z in every physics step, and a trigger volume 2 m
// deep whose near face is at z = 2.
constexpr const char* kTrack = R"({"objects": [
    {"name": "Runner", "position": [0, 0.5, 0],
     "components": [{"type": "CharacterBody", "size": [1, 1, 1]}, {"type": "Probe"}]},
    {"name": "Volume", "tag": "GoNextBlock", "position": [0, 0.5, 3], "scale": [4, 4, 2],
     "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "Probe"}]}
]})";

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        scene.load(kTrack);
        // Set after the load and read at each hook, so a case can change speed between steps and
        // the next fixedUpdate uses the new value.
        test::Probe::reaction() = [this](test::Probe& p, const std::string& hook) {
            if (hook == "fixedUpdate" && p.name() == "Runner") body().move({0, 0, speed});
        };
        // A frame of no length leaves the body at z = 0, so the cases can count their steps from
        // there.
        scene.frame(0.0f);
    }
    // The journal and the reaction are static and would outlast this fixture.
    void TearDown() override { test::Probe::reset(); }

    platform::CharacterBody& body() { return scene.component<platform::CharacterBody>("Runner"); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.frame(platform::Time::fixedDeltaTime);
    }
    // Contact entries carry the other object's name after a colon, as in "enter:Volume", while
    // "fixedUpdate" has none; the colon is the whole filter.
    static Journal contactsOf(const std::string& label) {
        Journal out;
        for (const std::string& e : test::Probe::of(label))
            if (e.find(':') != std::string::npos) out.push_back(e);
        return out;
    }

    test::TestScene scene;
    float speed = 0.5f;
};

TEST_F(PhysicsTest, BothObjectsGetEnterStayAndExit) {
    steps(12);  // the body's front reaches z = 2 after 4 steps and its back leaves z = 4 after 9
    // Step 4 puts the centre at z = 2 and the front at 2.5, inside the volume: enter. Steps 5 to 8
    // are the four stays. After step 9 the back is at 4.0, and merely touching the far face is no
    // overlap, so the exit comes then.
    const Journal expectedRunner{"enter:Volume", "stay:Volume", "stay:Volume",
                                 "stay:Volume",  "stay:Volume", "exit:Volume"};
    EXPECT_EQ(contactsOf("Runner"), expectedRunner);
    EXPECT_EQ(contactsOf("Volume"), (Journal{"enter:Runner", "stay:Runner", "stay:Runner", "stay:Runner",
                                             "stay:Runner", "exit:Runner"}));
}

TEST_F(PhysicsTest, ContactsComeAfterTheFixedUpdatesOfTheStep) {
    steps(5);
    const Journal& j = test::Probe::journal();
    auto enter = std::find(j.begin(), j.end(), "Runner.enter:Volume");
    ASSERT_NE(enter, j.end());
    // Volume is the later of the two probes in the scene, so its fixedUpdate directly before the
    // enter shows that both had run.
    EXPECT_EQ(*(enter - 1), "Volume.fixedUpdate");
}

struct SwitchCase {
    const char* name;
    const char* object;
    bool componentOnly;  // disable the collider component instead of hiding the object
};

class PhysicsSwitchOffTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PhysicsSwitchOffTest, SwitchingOffInsideSendsNoExitAndBackOnInsideEntersAgain) {
    const SwitchCase& c = GetParam();
    // Six steps put the centre at z = 3, the middle of the volume; at speed 0 the body stays
    // there, so only the switch can alter the overlap.
    steps(6);
    speed = 0.0f;
    auto set = [&](bool on) {
        // For Runner this lookup has to find the CharacterBody, the only collider on that object.
        if (c.componentOnly)
            scene.object(c.object).getComponent<platform::BoxCollider>()->setEnabled(on);
        else
            scene.object(c.object).setActive(on);
    };
    set(false);
    // Drops the enter and stays of the first six steps, which the two emptiness checks would
    // otherwise find.
    test::Probe::journal().clear();
    steps(3);
    EXPECT_TRUE(contactsOf("Runner").empty());
    EXPECT_TRUE(contactsOf("Volume").empty());
    set(true);
    steps(1);
    EXPECT_EQ(contactsOf("Runner"), (Journal{"enter:Volume"}));
}

INSTANTIATE_TEST_SUITE_P(Switches, PhysicsSwitchOffTest,
                         ::testing::Values(SwitchCase{"HideVolume", "Volume", false},
                                           SwitchCase{"DisableVolumeCollider", "Volume", true},
                                           SwitchCase{"HideRunner", "Runner", false},
                                           SwitchCase{"DisableBody", "Runner", true}),
                         [](const auto& info) { return info.param.name; });

// The overlap remembered from before the body was disabled must be forgotten: enabled again some
// 20 m further on, it must not report leaving a volume it was moved out of while off.
TEST_F(PhysicsTest, BodyReEnabledOutsideTheVolumeSendsNoExit) {
    steps(6);
    body().setEnabled(false);
    scene.object("Runner").transform.translate({0, 0, 20});
    steps(2);
    test::Probe::journal().clear();
    body().setEnabled(true);
    speed = 0.0f;
    steps(2);
    EXPECT_TRUE(contactsOf("Runner").empty());
}

// Overlap is judged by where the two are relative to each other at the step, so a shared jump of
// 500 gives neither an exit nor a new enter.
TEST_F(PhysicsTest, MovingVolumeAndBodyTogetherKeepsTheOverlap) {
    steps(6);
    test::Probe::journal().clear();
    speed = 0.0f;
    scene.object("Runner").transform.translate({0, 0, -500});
    scene.object("Volume").transform.translate({0, 0, -500});
    steps(2);
    EXPECT_EQ(contactsOf("Runner"), (Journal{"stay:Volume", "stay:Volume"}));
}

TEST_F(PhysicsTest, DisabledComponentsStillGetTriggerCalls) {
    scene.component<test::Probe>("Volume").setEnabled(false);
    // The fourth step is the one that enters, so one entry is expected and no stay.
    steps(4);
    EXPECT_EQ(contactsOf("Volume"), (Journal{"enter:Runner"}));
}

TEST_F(PhysicsTest, HandlerDisablingTheBodyDuringDeliveryIsSafe) {
    // Replaces the fixture's reaction, so the line that moves the body has to be repeated here.
    test::Probe::reaction() = [this](test::Probe& p, const std::string& hook) {
        if (hook == "fixedUpdate" && p.name() == "Runner") body().move({0, 0, speed});
        if (hook == "enter:Volume") body().setEnabled(false);
    };
    steps(8);
    EXPECT_EQ(contactsOf("Runner"), (Journal{"enter:Volume"}));
    EXPECT_EQ(contactsOf("Volume"), (Journal{"enter:Runner"})) << "the volume still hears of the entry";
    // Entry was at step 4, with z = 4 * 0.5 = 2. The probe goes on calling move in the four later
    // steps, so this also shows that a disabled body does not move.
    EXPECT_NEAR(scene.object("Runner").transform.position().z, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, HandlerHidingTheOtherObjectDuringDeliveryIsSafe) {
    test::Probe::reaction() = [this](test::Probe& p, const std::string& hook) {
        if (hook == "fixedUpdate" && p.name() == "Runner") body().move({0, 0, speed});
        if (hook == "enter:Volume") scene.object("Volume").setActive(false);
    };
    steps(8);
    EXPECT_EQ(contactsOf("Runner"), (Journal{"enter:Volume"}));
    // The runner is told first and hides the volume before the volume's turn comes, so delivery
    // has to look at the receiver's state again for each call.
    EXPECT_TRUE(contactsOf("Volume").empty()) << "a hidden object hears nothing";
}

TEST_F(PhysicsTest, AVolumeMovingOntoAStillBodyIsEntered) {
    speed = 0.0f;
    // Brings the volume to z = -1 to 1, around the body at z = 0.
    scene.object("Volume").transform.translate({0, 0, -3});
    steps(1);
    EXPECT_EQ(contactsOf("Runner"), (Journal{"enter:Volume"}));
}

}  // namespace
