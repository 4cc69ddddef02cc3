/*
 * Plays a script of key events frame by frame and checks the held state against the one-frame
 * pressed and released edges.
 */
#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"

namespace {

using platform::Key;
using platform::Keyboard;

// Keyboard state is static, hence the reset at both ends. The second "down" comes while the key is
// held and gives no new press. A "tap" ends with the key up but still reports both edges, so a
// quick press isn't lost.
TEST(KeyboardTest, PressedAndReleasedHoldForOneFrame) {
    Keyboard::reset();
    struct Frame {
        const char* input;  // "down", "up", "tap" (down and up between two frames) or ""
        bool down, pressed, released;
    };
    const Frame frames[] = {{"", false, false, false},  {"down", true, true, false},
                            {"", true, false, false},   {"down", true, false, false},
                            {"up", false, false, true}, {"", false, false, false},
                            {"tap", false, true, true}, {"", false, false, false}};
    int i = 0;
    for (const Frame& f : frames) {
        const std::string input = f.input;
        if (input == "down" || input == "tap") Keyboard::set(Key::G, true);
        if (input == "up" || input == "tap") Keyboard::set(Key::G, false);
        EXPECT_EQ(Keyboard::isDown(Key::G), f.down) << "frame " << i;
        EXPECT_EQ(Keyboard::wasPressed(Key::G), f.pressed) << "frame " << i;
        EXPECT_EQ(Keyboard::wasReleased(Key::G), f.released) << "frame " << i;
        // Ends the edges but not the held state, so it has to come after the three queries.
        Keyboard::endFrame();
        ++i;
    }
    Keyboard::reset();
}

}  // namespace
