/*
 * Checks how the scene manager switches between the scenes of a fixture index: by number, by name,
 * in the background, and when a file is bad. A test starts in Menu with one frame behind it.
 * Asking for a scene only notes the request and scene.frame() carries it out, so checks on the new
 * scene come after a frame. The Keeper object survives the switches, and Probe's static journal
 * shows which hooks ran on either side of them.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/RenderSettings.h"
#include "support/FixtureContent.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        platform::Time::fixedDeltaTime = 10.0f;  // no physics steps in these frames
        scene.scenes.loadIndex();
        scene.loadScene("Menu");
        // This frame uses up the start hooks, so the journals of later frames begin with update.
        scene.frame();
    }
    void TearDown() override { test::Probe::reset(); }

    test::FixtureContent content;
    test::TestScene scene;
};

TEST_F(SceneManagerTest, TheIndexNamesScenesByNumberAndName) {
    EXPECT_EQ(scene.scenes.scenes().size(), 4u);
    EXPECT_EQ(scene.scenes.entry(2)->name, "Arena");
    EXPECT_EQ(scene.scenes.entry("Level")->number, 1);
    // A number that is not in the index gives a null entry, not an exception.
    EXPECT_EQ(scene.scenes.entry(9), nullptr);
    EXPECT_EQ(scene.scenes.startScene()->name, "Menu");
    EXPECT_EQ(scene.scenes.activeSceneNumber(), 0);
    EXPECT_EQ(scene.scenes.activeSceneName(), "Menu");
}

// A negative number selects the load by name, since 0 is a real scene. The expected number is
// checked either way, so a load by name must also set the active number.
struct LoadCase {
    const char* name;
    int number;  // -1: by name
    const char* sceneName;
    const char* expectedRoot;
    int expectedNumber;
};

class SceneManagerLoadTest : public SceneManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SceneManagerLoadTest, LoadHappensAtTheEndOfTheFrameAndKeepsKeepAliveObjects) {
    const LoadCase& c = GetParam();
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        // The reaction is called for the hooks of other probes too. The filter makes the request
        // come from the middle of a frame, out of a component that the switch itself will remove.
        if (p.name() != "menu" || hook != "update") return;
        if (c.number >= 0)
            scene.world.scenes()->loadScene(c.number);
        else
            scene.world.scenes()->loadScene(std::string_view(c.sceneName));
    };
    test::Probe::journal().clear();
    scene.frame();
    // the frame ran to its end before the switch, which switched the old scene's components off
    EXPECT_EQ(test::Probe::of("menu"), (Journal{"update", "lateUpdate", "onDisable"}));
    EXPECT_EQ(scene.world.find("Menu"), nullptr);
    ASSERT_NE(scene.world.find(c.expectedRoot), nullptr);
    ASSERT_NE(scene.world.find("Keeper"), nullptr);
    EXPECT_EQ(scene.scenes.activeSceneNumber(), c.expectedNumber);
    EXPECT_EQ(test::Probe::of("keeper"), (Journal{"update", "lateUpdate"}))
        << "the keeper is not woken again";
}

INSTANTIATE_TEST_SUITE_P(Ways, SceneManagerLoadTest,
                         ::testing::Values(LoadCase{"ByNumber", 2, "", "Arena", 2},
                                           LoadCase{"ByName", -1, "Level", "Level", 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneManagerTest, ReferencesToKeptObjectsResolveFromTheNextScene) {
    scene.scenes.loadScene(1);
    scene.frame();
    // Keeper came along from Menu, so a path in Level's file has to be looked up among the kept
    // objects as well as in the new scene.
    EXPECT_EQ(scene.component<test::Probe>("Level").other, &scene.component<test::Probe>("Keeper"));
}

TEST_F(SceneManagerTest, AKeptObjectIsMadeOncePerProcessAndKeepsItsChanges) {
    scene.component<test::Probe>("Keeper").label = "changed in play";
    // After the load in SetUp this goes back to Menu twice, so Menu's file offers Keeper two more
    // times. Creating it again would give three roots of that name.
    for (int number : {1, 0, 1, 0}) {
        scene.scenes.loadScene(number);
        scene.frame();
    }
    int keepers = 0;
    for (platform::GameObject* root : scene.world.roots()) keepers += root->name == "Keeper";
    EXPECT_EQ(keepers, 1) << "the menu's second load reuses the kept object";
    EXPECT_EQ(scene.component<test::Probe>("Keeper").label, "changed in play");
}

TEST_F(SceneManagerTest, ABadSceneFileKeepsTheOldSceneAndLogsOneLine) {
    // The log is shared and static, so it is emptied to make the exact line counts below hold.
    platform::Log::clear();
    scene.scenes.loadScene("Broken");
    scene.frame();
    EXPECT_NE(scene.world.find("Menu"), nullptr);
    // The error sits in the second object (/objects/1), so the loader may have got through part of
    // the file before it fails. None of that may reach the world or run a hook.
    EXPECT_EQ(scene.world.find("Half"), nullptr);
    EXPECT_EQ(scene.scenes.activeSceneName(), "Menu");
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_NE(platform::Log::lines()[0].find("broken.json: /objects/1/components/0/other: no object at path"),
              std::string::npos)
        << platform::Log::lines()[0];
    EXPECT_TRUE(test::Probe::of("half").empty());

    // A number outside the index is handled like a bad file: one more line, two in all, and Menu
    // stays active.
    scene.scenes.loadScene(42);
    scene.frame();
    EXPECT_EQ(platform::Log::lines().size(), 2u);
    EXPECT_EQ(scene.scenes.activeSceneName(), "Menu");
}

TEST_F(SceneManagerTest, AsyncLoadReachesNinetyPercentAndWaitsForActivation) {
    auto load = scene.scenes.loadSceneAsync(2);
    load->allowSceneActivation = false;
    float last = load->progress;
    // Progress may stand still but not fall. While activation is withheld it stops at 0.9, which
    // means loaded and waiting; 1.0 is reached only with the switch.
    for (int i = 0; i < 10; ++i) {
        scene.frame();
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(scene.world.find("Menu"), nullptr);
    EXPECT_EQ(scene.world.find("Arena"), nullptr) << "the staged scene is not part of the world yet";
    EXPECT_TRUE(test::Probe::of("arena").empty());

    load->allowSceneActivation = true;
    scene.frame();
    EXPECT_FALSE(load->isDone) << "the frame that allows activation is still drawn over the old scene";
    EXPECT_NE(scene.world.find("Menu"), nullptr);
    scene.frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(scene.world.find("Menu"), nullptr);
    EXPECT_NE(scene.world.find("Arena"), nullptr);
    EXPECT_EQ(scene.scenes.activeSceneNumber(), 2);
    EXPECT_TRUE(platform::RenderSettings::fog);
    // The switch comes at the end of the frame, so Arena has been woken but has had no start or
    // update yet.
    EXPECT_EQ(test::Probe::of("arena"), (Journal{"awake", "onEnable"}));
}

TEST_F(SceneManagerTest, AsyncLoadOfABadFileFailsAndKeepsTheOldScene) {
    platform::Log::clear();
    auto load = scene.scenes.loadSceneAsync(3);
    for (int i = 0; i < 5; ++i) scene.frame();
    // A failed load sets failed and leaves isDone false, so code that waits for isDone alone would
    // wait for good. Several frames still log just one line, as the load is not tried again each
    // frame.
    EXPECT_TRUE(load->failed);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(scene.world.find("Menu"), nullptr);
    EXPECT_EQ(platform::Log::lines().size(), 1u);
}

}  // namespace
