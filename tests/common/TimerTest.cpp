/*
 * Runs a timer wired to two text fields and checks the whole minutes and seconds they show, both
 * while it counts and once it is stopped.
 */
#include "common/Timer.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "support/TestScene.h"

namespace {

// The run timer counts whole seconds and carries each full minute into the minutes, whatever the frame
// rate: at 2:05 it reads 2 and 5.
TEST(Timer, CountsMinutesUpAndSecondsWithinTheMinute) {
    for (const float fps : {30.0f, 50.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        test::TestScene scene;
        scene.load(
            R"({"objects": [{"name": "Timer", "components": [{"type": "Timer", "_minutes": "Minutes", "_seconds": "Seconds"}]},
                                   {"name": "Minutes", "components": [{"type": "Text", "text": "0"}]},
                                   {"name": "Seconds", "components": [{"type": "Text", "text": "0"}]}]})");
        const auto& minutes = scene.component<platform::Text>("Minutes");
        const auto& seconds = scene.component<platform::Text>("Seconds");
        // The half second keeps the reading away from a second's edge, where rounding in the
        // summed frame times could tip it: 65.5 s reads 1 and 5.
        scene.run(65.5f, fps);
        EXPECT_EQ(minutes.text, "1");
        EXPECT_EQ(seconds.text, "5");
        scene.run(60.0f, fps);
        EXPECT_EQ(minutes.text, "2");
        EXPECT_EQ(seconds.text, "5");
        scene.component<Timer>("Timer").loseORwin = true;
        // More than a minute, so a timer still running would change both fields.
        scene.run(70.0f, fps);
        EXPECT_EQ(minutes.text, "2") << "a stopped timer stands still";
        EXPECT_EQ(seconds.text, "5");
    }
}

}  // namespace
