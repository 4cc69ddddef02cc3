// The keyboard way through the arena's panels and back: Escape pauses, Enter resumes, Backspace leaves for
// the menu, and after a run for the menu's shop.
#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"
#include "platform/storage/FileStore.h"
#include "player/GlobalFunctions.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

// Plays the arena's panels by keyboard, holding each key for one frame and releasing it over the
// next, so that pressing the same key again counts as a new press. Both tests point the global
// data directory at a temporary folder and reset the registry before loading Arena, then clear the
// directory while that folder still exists. Between presses they read panel activity, the time
// scale and the active scene.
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
    // Backspace is pressed with the pause panel open, so the time scale goes from 0 back to 1 on
    // the way to the menu.
    press(scene, platform::Key::Backspace);
    EXPECT_EQ(scene.scenes.activeSceneName(), "BrindlexDemo");
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    scene.run(0.5f);
    EXPECT_FALSE(scene.object("Canvas/Shop").activeInHierarchy()) << "Leave goes to the menu itself";
    platform::storage::setDataDirectory({});
}

// After a run, "Shop & records" (Backspace) opens the menu at its shop.
TEST(SceneSwitch, ShopAndRecordsOpensTheMenusShop) {
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    resetRegistryToInitial();
    Xp_manager::firstTime = false;
    test::TestScene scene;
    scene.loadScene("Arena");
    scene.run(0.5f);
    // Ends the run directly instead of playing on to a death; the two seconds after it give the
    // lose panel time to show its buttons.
    scene.component<GlobalFunctions>("ArenaCanvas").multi_G();
    scene.run(2.0f);
    // Stops here if the button is not showing, since Backspace would then be tried outside the
    // state this test is about.
    ASSERT_TRUE(scene.object("ArenaCanvas/LosePanel/Buttons/Menu").activeInHierarchy());
    press(scene, platform::Key::Backspace);
    scene.run(0.5f);
    EXPECT_EQ(scene.scenes.activeSceneName(), "BrindlexDemo");
    EXPECT_TRUE(scene.object("Canvas/Shop").activeInHierarchy());
    // Loading the menu a second time, with no key pressed, shows that the request for the shop was
    // used up by the first.
    scene.loadScene("BrindlexDemo");
    scene.run(0.5f);
    EXPECT_FALSE(scene.object("Canvas/Shop").activeInHierarchy()) << "only the menu that was asked for it";
    // The registry is static, so the firstTime set above would otherwise carry over into later
    // tests.
    resetRegistryToInitial();
    platform::storage::setDataDirectory({});
}

}  // namespace
