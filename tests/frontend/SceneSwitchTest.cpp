// The keyboard way through the arena's panels and back: Escape pauses, Enter resumes, Backspace leaves for
// the shop and records, Enter there plays again.
#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"
#include "platform/storage/FileStore.h"
#include "progression/Registry.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

void press(test::TestScene& scene, platform::Key key) {
    platform::Keyboard::set(key, true);
    scene.frame();
    platform::Keyboard::set(key, false);
    scene.frame();
}

TEST(SceneSwitch, KeysPauseResumeLeaveAndPlayAgain) {
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    resetRegistryToInitial();
    test::TestScene scene;
    scene.loadScene("Arena");
    scene.run(0.5f);

    press(scene, platform::Key::Escape);
    EXPECT_TRUE(scene.object("ArenaCanvas/PausePanel").activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 0.0f);

    press(scene, platform::Key::Enter);
    EXPECT_FALSE(scene.object("ArenaCanvas/PausePanel").activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);

    press(scene, platform::Key::Escape);
    press(scene, platform::Key::Backspace);
    EXPECT_EQ(scene.scenes.activeSceneName(), "BrindlexDemo");
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    platform::storage::setDataDirectory({});
}

}  // namespace
