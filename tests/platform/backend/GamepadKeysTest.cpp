#include "platform/backend/GamepadKeys.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingSink.h"

namespace platform {
namespace {

using Step = std::function<void(GamepadKeys&, InputSink&)>;

Step press(PadButton b) {
    return [b](GamepadKeys& pad, InputSink& sink) { pad.button(b, true, sink); };
}
Step release(PadButton b) {
    return [b](GamepadKeys& pad, InputSink& sink) { pad.button(b, false, sink); };
}
Step tilt(PadAxis a, float value) {
    return [a, value](GamepadKeys& pad, InputSink& sink) { pad.axis(a, value, sink); };
}
Step unplug() {
    return [](GamepadKeys& pad, InputSink& sink) { pad.releaseAll(sink); };
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

class GamepadKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(GamepadKeysTest, PadInputBecomesTheGamesKeys) {
    GamepadKeys pad;
    test::RecordingSink sink;
    for (const Step& step : GetParam().steps) step(pad, sink);
    EXPECT_EQ(sink.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, GamepadKeysTest,
    ::testing::Values(Case{"SouthIsEnterAndSpaceHeld",
                           {press(PadButton::South), press(PadButton::South), release(PadButton::South)},
                           {"key Enter down", "key Space down", "key Enter up", "key Space up"}},
                      Case{"ButtonsWithoutAKeyDoNothing",
                           {press(PadButton::North), press(PadButton::Guide), release(PadButton::West),
                            press(PadButton::Count)},
                           {}},
                      Case{"StickHasHysteresisAndTheRightStickIsFree",
                           {tilt(PadAxis::LeftX, 0.6f), tilt(PadAxis::LeftX, 0.3f),
                            tilt(PadAxis::LeftX, 0.1f), tilt(PadAxis::LeftY, -1.0f),
                            tilt(PadAxis::LeftY, 1.0f), tilt(PadAxis::RightX, 1.0f)},
                           {"key D down", "key D up", "key Up down", "key Up up", "key Down down"}},
                      // a controller pulled out mid-run must not leave the ghost effect or a boost held
                      Case{"UnpluggedLetsGoOfEverythingItHeld",
                           {press(PadButton::South), press(PadButton::RightShoulder),
                            tilt(PadAxis::LeftY, 0.9f), unplug(), unplug()},
                           {"key Enter down", "key Space down", "key D down", "key Down down", "key Enter up",
                            "key Space up", "key D up", "key Down up"}},
                      Case{"AfterUnpluggingThePadStartsAfresh",
                           {tilt(PadAxis::LeftX, -0.7f), unplug(), tilt(PadAxis::LeftX, -0.7f)},
                           {"key A down", "key A up", "key A down"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
