/*
 * Drives the menu's controls page by calling its methods and pressing keys, then checks the
 * outcome in the page's labels, in the shared ControlSettings and in config.json. Rebind opens the
 * capture for a numbered slot and the next key pressed settles it, either as a new binding or as a
 * refusal with a message. The settings, keyboard, clock, preferences and registry are global, so
 * the fixture resets them around each test. Labels are read after a frame has run, since press and
 * the tests give the page one before looking.
 */
#include "frontend/ControlsPage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"
#include "player/ControlsStore.h"
#include "progression/Registry.h"
#include "support/FileText.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

using platform::Key;

class ControlsPageTest : public testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Keyboard::reset();
        // The directory is set before the preferences are reloaded, so that they are read from
        // this test's empty directory and not from an earlier one.
        platform::storage::setDataDirectory(data.path());
        platform::Prefs::reload();
        // The file does not exist yet in the new directory, so the tests start from the default
        // keys, such as W in slot 0.
        ControlsStore::open(config / "config.json");
        scene.loadScene("BrindlexDemo");
        scene.frame();
        // The controls page is a child of the settings panel, so the panel has to be on before the
        // page is opened.
        scene.object("Canvas/Settings").setActive(true);
        page().Open();
        scene.frame();
    }
    // Runs before the fixture's members are destroyed, so both temporary directories still exist
    // while the store and the data directory are pointed away from them.
    void TearDown() override {
        ControlsStore::open({});
        ControlSettings::current() = ControlSettings();
        platform::Keyboard::reset();
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }
    ControlsPage& page() { return scene.component<ControlsPage>("Canvas/Settings/Controls"); }
    std::string label(const std::string& path) { return scene.component<platform::Text>(path).text; }
    // The player presses a key by its place, as the window gives it, for a frame.
    void press(Key key) {
        // Down and up get a frame each: the page sees the press in the first, and the second
        // leaves the key free to count as a new press later.
        platform::Keyboard::setPlace(key, true);
        scene.frame();
        platform::Keyboard::setPlace(key, false);
        scene.frame();
    }

    // Declared before the scene, so destroyed after it: the directories outlive everything in the
    // scene that may use them.
    TempDir data, config;
    test::TestScene scene;
};

TEST_F(ControlsPageTest, ASlotTakesTheNextKeyPressedAndTheGameAndTheFileHaveItAtOnce) {
    // This local name hides the fixture's page() method, hence the this->page() calls below.
    const std::string page = "Canvas/Settings/Controls/";
    EXPECT_EQ(label(page + "Slot0/Label"), "W");
    EXPECT_EQ(label(page + "Slot2/Label"), "D-pad up");
    this->page().Rebind(0);
    EXPECT_TRUE(scene.object(page + "Capture").activeSelf());
    press(Key::J);
    EXPECT_FALSE(scene.object(page + "Capture").activeSelf());
    EXPECT_EQ(ControlSettings::current().controlOf(Key::J), Control::Jump);
    // The new key replaces the slot's old one, so W no longer does anything, while Up, JUMP's
    // other key, stays in the message below.
    EXPECT_FALSE(ControlSettings::current().controlOf(Key::W));
    EXPECT_EQ(label(page + "Slot0/Label"), "J");
    EXPECT_EQ(label(page + "Message"), "JUMP: J  \xC2\xB7  Up");
    EXPECT_EQ(label(page + "Layout/Label"), "Keys: Your own");
    EXPECT_NE(test::fileText(config / "config.json").find("\"J\""), std::string::npos);
}

TEST_F(ControlsPageTest, AKeyAnotherControlHasIsRefusedAndSaid) {
    const std::string page = "Canvas/Settings/Controls/";
    this->page().Rebind(4);  // SLIDE's first key
    press(Key::Up);
    EXPECT_EQ(label(page + "Message"), "Up is already JUMP's: free it there first");
    // Comparing with freshly made settings shows that a refused key changed nothing at all,
    // neither SLIDE's slot nor JUMP's.
    EXPECT_EQ(ControlSettings::current(), ControlSettings());
    this->page().Rebind(16);  // HOLD's first key
    press(Key::Enter);
    EXPECT_EQ(label(page + "Message"), "Enter stays the menus' key");
    EXPECT_EQ(ControlSettings::current(), ControlSettings());
}

TEST_F(ControlsPageTest, TheOptionsCycleAndResetPutsEverythingBack) {
    const std::string page = "Canvas/Settings/Controls/";
    this->page().NextLayout();
    scene.frame();
    EXPECT_EQ(label(page + "Layout/Label"), "Keys: Arrows + Ctrl");
    EXPECT_EQ(ControlSettings::current().controlOf(Key::Ctrl), Control::Hold);
    this->page().ToggleHoldMode();
    this->page().NextSwipeDistance();
    this->page().NextHoldTime();
    scene.frame();
    EXPECT_EQ(label(page + "HoldMode/Label"), "Hold: toggle");
    EXPECT_EQ(label(page + "Swipe/Label"), "Swipe: 6 px");
    EXPECT_EQ(label(page + "HoldTime/Label"), "Hold time: 0.30 s");
    // Opening the same file again replaces the settings in memory with the saved ones, so the two
    // checks below prove that the options were written.
    ControlsStore::open(config / "config.json");  // the next start
    EXPECT_TRUE(ControlSettings::current().holdToggles());
    EXPECT_FLOAT_EQ(ControlSettings::current().swipePixels(), 6.0f);
    this->page().ResetDefaults();
    scene.frame();
    EXPECT_EQ(ControlSettings::current(), ControlSettings());
    EXPECT_EQ(label(page + "Slot0/Label"), "W");
}

}  // namespace
