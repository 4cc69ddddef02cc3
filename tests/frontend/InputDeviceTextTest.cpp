/*
 * Checks the menu's line that names the input device in use. The device is global state in
 * ActiveInputDevice: a test sets it with use(), runs a frame for the component to update its Text,
 * and reads the result. The fixture clears that state before and after each test, so the line
 * starts empty. A second test loads a small scene of its own to see a list of labels that is too
 * short refused at load.
 */
#include "frontend/InputDeviceText.h"

#include <gtest/gtest.h>

#include "platform/core/InputDevice.h"
#include "platform/scene/ContentError.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"

namespace {

using platform::ActiveInputDevice;
using platform::InputDevice;

class InputDeviceTextTest : public test::ProgressionTest {
  protected:
    void SetUp() override {
        test::ProgressionTest::SetUp();
        ActiveInputDevice::reset();
    }
    // Undoes SetUp in reverse: the device is cleared first, the base fixture last.
    void TearDown() override {
        ActiveInputDevice::reset();
        test::ProgressionTest::TearDown();
    }
    const std::string& shown() { return scene.component<platform::Text>("Canvas/InputDevice").text; }
};

// The main menu says which device the game listens to, and follows the player from one to the next;
// before the player has used any, it says nothing (a new start, whichever device the last one ended on).
TEST_F(InputDeviceTextTest, TheMenuShowsTheDeviceLastUsed) {
    scene.loadScene("BrindlexDemo");
    scene.frame();
    EXPECT_EQ(shown(), "");
    // The order matters, as each case starts from the device before it; the keyboard comes twice
    // so that going back to a device used earlier is covered too.
    const struct {
        InputDevice device;
        const char* line;
    } cases[] = {
        {InputDevice::Keyboard, "Playing with the keyboard"},
        {InputDevice::Gamepad, "Playing with a gamepad"},
        {InputDevice::Touch, "Playing with touch"},
        {InputDevice::Mouse, "Playing with the mouse"},
        {InputDevice::Keyboard, "Playing with the keyboard"},
    };
    for (const auto& c : cases) {
        ActiveInputDevice::use(c.device);
        scene.frame();
        EXPECT_EQ(shown(), c.line) << platform::inputDeviceName(c.device);
    }
}

TEST_F(InputDeviceTextTest, ALabelMissingForADeviceIsALoadError) {
    // Caught by hand and not with EXPECT_THROW, because the message is checked too: three labels
    // are given for four devices, and it has to state both the count and the expected order.
    try {
        scene.load(R"({"objects": [{"name": "Canvas", "children": [{"name": "InputDevice", "components": [
            {"type": "Text"},
            {"type": "InputDeviceText", "text": "Canvas/InputDevice", "labels": ["keys", "mouse", "touch"]}]}]}]})");
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("needs 4 lines (keyboard, mouse, touch, gamepad), has 3"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
