/*
 * Runs short lists of pad actions through GamepadKeys and compares the key events that a recording
 * sink collected. Helpers turn each action into a callable step, so a case is plain data and one
 * parameterised test body serves them all. Held buttons and stick positions carry over from step
 * to step, which makes the order of steps part of a case; each case gets a new pad and sink.
 */
#include "platform/backend/GamepadKeys.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingSink.h"

namespace platform {
namespace {

using Step = std::function<void(GamepadKeys&, InputSink&)>;

// The button is captured by value, because the step runs long after this call has returned.
Step press(PadButton b) {
    return [b](GamepadKeys& pad, InputSink& sink) { pad.button(b, true, sink); };
}
Step release(PadButton b) {
    return [b](GamepadKeys& pad, InputSink& sink) { pad.button(b, false, sink); };
}
// Sticks are tilted from -1 to 1 in the cases below, triggers from 0 to 1.
Step tilt(PadAxis a, float value) {
    return [a, value](GamepadKeys& pad, InputSink& sink) { pad.axis(a, value, sink); };
}
// A lost controller is played as releaseAll, which has to let go of held keys and emit nothing
// when called again.
Step unplug() {
    return [](GamepadKeys& pad, InputSink& sink) { pad.releaseAll(sink); };
}

struct Case {
    // Becomes the end of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::vector<Step> steps;
    // The complete list in order: an event too many, such as a second down for a repeated press,
    // fails the case just as a missing one does.
    std::vector<std::string> expected;
};

class GamepadKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(GamepadKeysTest, PadInputBecomesTheGamesKeys) {
    GamepadKeys pad;
    test::RecordingSink sink;
    for (const Step& step : GetParam().steps) step(pad, sink);
    EXPECT_EQ(sink.events, GetParam().expected);
}

// In the stick case 0.6 presses StickRight, 0.3 keeps it and 0.1 releases it; swinging LeftY from
// -1 to 1 releases StickUp before StickDown goes down. After unplugging, a trigger at 0.4 stays
// silent: that pull would keep a held trigger down but is too small to press a released one.
INSTANTIATE_TEST_SUITE_P(
    Pads, GamepadKeysTest,
    ::testing::Values(
        Case{"EachButtonIsAKeyOfItsOwnOncePerPress",
             {press(PadButton::South), press(PadButton::South), release(PadButton::South),
              press(PadButton::East), press(PadButton::North), press(PadButton::DpadLeft),
              press(PadButton::LeftShoulder), press(PadButton::Start)},
             {"key PadA down", "key PadA up", "key PadB down", "key PadY down", "key PadLeft down",
              "key PadLB down", "key PadStart down"}},
        Case{"ButtonsWithoutAKeyDoNothing",
             {press(PadButton::Guide), release(PadButton::West), press(PadButton::Count)},
             {}},
        Case{"StickHasHysteresisAndTheRightStickIsFree",
             {tilt(PadAxis::LeftX, 0.6f), tilt(PadAxis::LeftX, 0.3f), tilt(PadAxis::LeftX, 0.1f),
              tilt(PadAxis::LeftY, -1.0f), tilt(PadAxis::LeftY, 1.0f), tilt(PadAxis::RightX, 1.0f)},
             {"key StickRight down", "key StickRight up", "key StickUp down", "key StickUp up",
              "key StickDown down"}},
        // a controller pulled out mid-run must not leave the ghost effect or a boost held
        Case{"UnpluggedLetsGoOfEverythingItHeld",
             {press(PadButton::South), press(PadButton::RightShoulder), tilt(PadAxis::LeftY, 0.9f), unplug(),
              unplug()},
             {"key PadA down", "key PadRB down", "key StickDown down", "key PadA up", "key PadRB up",
              "key StickDown up"}},
        // past half the pull it is down; it lets go only below a fifth, so a trigger
        // held near the line does not chatter
        Case{"TriggersAreButtonsPastHalfTheirPull",
             {tilt(PadAxis::LeftTrigger, 0.3f), tilt(PadAxis::LeftTrigger, 0.5f),
              tilt(PadAxis::LeftTrigger, 0.9f), tilt(PadAxis::LeftTrigger, 0.3f),
              tilt(PadAxis::LeftTrigger, 0.6f), tilt(PadAxis::LeftTrigger, 0.1f),
              tilt(PadAxis::RightTrigger, 1.0f), tilt(PadAxis::RightTrigger, 0.0f)},
             {"key PadLT down", "key PadLT up", "key PadRT down", "key PadRT up"}},
        Case{"StickPressesAreButtons",
             {press(PadButton::LeftStick), release(PadButton::LeftStick), press(PadButton::RightStick)},
             {"key PadLeftStick down", "key PadLeftStick up", "key PadRightStick down"}},
        Case{"UnpluggedLetsGoOfAPulledTrigger",
             {tilt(PadAxis::RightTrigger, 0.8f), unplug(), tilt(PadAxis::RightTrigger, 0.4f)},
             {"key PadRT down", "key PadRT up"}},
        Case{"AfterUnpluggingThePadStartsAfresh",
             {tilt(PadAxis::LeftX, -0.7f), unplug(), tilt(PadAxis::LeftX, -0.7f)},
             {"key StickLeft down", "key StickLeft up", "key StickLeft down"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
