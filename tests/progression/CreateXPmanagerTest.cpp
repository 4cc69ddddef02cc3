/*
 * Tests that the two keeper objects are made from their templates once per process and live on
 * through scene changes. The fixture wires a world, a loader and a scene manager by hand; load
 * asks for a scene and ticks the world, and the end of that tick carries out the change.
 * CreateXPmanager::created is static and, once true, stops keepers from being made. Saving is
 * checked by sending an application pause and decoding the file it leaves in a temporary
 * directory.
 */
#include "progression/CreateXPmanager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileStore.h"
#include "platform/world/World.h"
#include "progression/Registry.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;

// Two tiny scenes that both hold the keepers' maker and its templates, loaded through the scene list.
class CreateXPmanagerTest : public testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        platform::Log::clear();
        platform::storage::setDataDirectory(dataDir.path());
        scenes.loadIndex();
        world.setEndOfFrame([this] { scenes.processPending(); });
    }
    void TearDown() override {
        resetRegistryToInitial();
        platform::storage::setDataDirectory({});
    }

    // A failed assertion ends this helper and not the calling test, which goes on to its own
    // checks.
    void load(const char* name) {
        scenes.loadScene(name);
        world.tick(0.02f);
        ASSERT_EQ(scenes.activeSceneName(), name) << scenes.lastError();
    }
    long roots(const std::string& name) const {
        const auto all = world.roots();
        return std::count_if(all.begin(), all.end(), [&](const GameObject* o) { return o->name == name; });
    }
    GameObject* root(const std::string& name) const { return world.find(name); }

    // loader is built from world, and scenes from both, so the order of declaration must stay.
    TempDir dataDir;
    platform::World world;
    platform::SceneLoader loader{world, test::fixture("progression")};
    platform::SceneManager scenes{world, loader};
};

TEST_F(CreateXPmanagerTest, KeepersAreMadeOnceAndSurviveSceneLoads) {
    // Both scenes hold the templates, so a second making would show as a count of 2; the same
    // scene twice in a row checks a reload too.
    const char* order[] = {"KeepersFirst", "KeepersSecond", "KeepersFirst", "KeepersFirst"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        load(name);
        EXPECT_EQ(roots("XPmanager"), 1);
        EXPECT_EQ(roots("GoldManger"), 1);
        ASSERT_TRUE(root("XPmanager"));
        EXPECT_TRUE(root("XPmanager")->keepAlive);
        EXPECT_TRUE(root("XPmanager")->activeInHierarchy());
        EXPECT_TRUE(root("XPmanager")->getComponent<Xp_manager>());
        EXPECT_TRUE(root("GoldManger")->getComponent<Gold_manager>());
        EXPECT_TRUE(CreateXPmanager::created);
    }
    EXPECT_EQ(roots("Scenery"), 1);
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(CreateXPmanagerTest, TheKeptPauseHookSavesInALaterScene) {
    // The keeper that saves is made in this first scene, while the pause is sent in the second.
    load("KeepersFirst");
    load("KeepersSecond");
    Gold_manager::currentGold = 77;
    world.sendApplicationPause(true);
    auto bytes = platform::storage::readFile(dataDir / "Data.d");
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(progression::decode(*bytes));
    EXPECT_EQ(progression::decode(*bytes)->currentGold, 77);
}

TEST_F(CreateXPmanagerTest, KeepersAlreadyMadeInThisProcessAreNotMadeAgain) {
    CreateXPmanager::created = true;
    load("KeepersFirst");
    EXPECT_EQ(roots("XPmanager"), 0);
}

TEST_F(CreateXPmanagerTest, UnwiredTemplatesAreReported) {
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "Keepers", "components": [{"type": "CreateXPmanager"}]}]})");
    EXPECT_EQ(platform::Log::lines(),
              (std::vector<std::string>{"Keepers: CreateXPmanager.XPmanager is not wired",
                                        "Keepers: CreateXPmanager.GoldManger is not wired"}));
}

}  // namespace
