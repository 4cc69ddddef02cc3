/*
 * Feeds made-up SDL events to SdlInput and compares what it reports to a recording sink, one line
 * of text per report. The table of cases covers mouse, touch, keyboard, controller and window
 * events; each case starts with a fresh SdlInput, since held keys, pointers and the pause state
 * carry over from one event to the next. Two further tests follow the active device, which is
 * shared by the whole process, and a virtual pad that goes through SDL's real event queue. Key
 * codes and scancodes are checked by turning each keyboard key into SDL's value and back.
 */
#include "platform/backend/sdl/SdlInput.h"

#include "platform/core/InputDevice.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/RecordingSink.h"
#include "support/SdlEvents.h"

#include <string>
#include <vector>

namespace platform {
namespace {

using test::RecordingSink;
using namespace test::sdl;

TEST(SdlInput, EveryKeyboardKeyHasTheKeyCodeAndThePlaceThatStandForIt) {
    // Starts at 1, so the enum's zero value is left out. The round trip also shows that no two
    // keys share an SDL code: the way back could return only one of them, and the other would
    // fail.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (!isKeyboardKey(key)) continue;
        EXPECT_EQ(SdlInput::keyFromSdl(SdlInput::sdlFromKey(key)), key) << keyName(key);
        EXPECT_EQ(SdlInput::keyFromScancode(SdlInput::scancodeFromKey(key)), key) << keyName(key);
    }
}

// One row of the table: the events are handled in order and expected is the sink's whole record
// afterwards. The name becomes part of the test's name, so it has to be unique and made of letters
// and digits only.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

class SdlInputTest : public ::testing::TestWithParam<Case> {};

// The window is 640x360 units on a 1280x720 drawable: positions come out doubled.
TEST_P(SdlInputTest, EventsBecomeGameInput) {
    // Made anew for each case, so a key or finger still held at the end of one cannot affect
    // another.
    SdlInput input;
    // Mouse positions are in window units and get scaled by 1280/640 = 2 and 720/360 = 2, so 10,20
    // is reported as 20,40. Finger positions are fractions of the window, so 0.5,0.25 becomes
    // 640,180 in drawable pixels.
    input.setSizes({640, 360}, {1280, 720});
    RecordingSink sink;
    // Later events depend on earlier ones. In the focus case the loss first lifts pointers 0 and 1
    // where they were, then pauses; the minimize that follows adds no second pause, restore and
    // focus gain together bring one resume, and the late mouse release reports nothing because
    // pointer 0 is already up.
    for (const SDL_Event& e : GetParam().events) input.handle(e, sink);
    // Compares the full list in order, so an event that ought to be ignored, such as a key repeat
    // or the guide button, fails the case if it leaves any line.
    EXPECT_EQ(sink.events, GetParam().expected);
}

// Finger 77 becomes pointer 1 and 78 pointer 2; once 77 lifts, its number is free and 79 takes 1,
// while finger 80 never went down, so its motion is dropped. Axes press and release at different
// values, so a wavering one does not chatter: a trigger stays up at 10000, goes down at 20000,
// holds at 8000 and lets go at 5000, and the stick goes down at -20000, holds at -12000 and lets
// go at -2000. A stick thrown from one side to the other releases the first key before it presses
// the second.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlInputTest,
    ::testing::Values(
        Case{"MouseIsPointerZeroInDrawablePixels",
             {mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(15, 25),
              mouseButton(SDL_MOUSEBUTTONUP, 16, 26), mouseMotion(30, 30)},
             {"down 0 20,40", "move 0 30,50", "up 0 32,52"}},
        Case{"OtherButtonsAndTheWheelAreKeysAndTouchMiceAreIgnored",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
              mouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT),
              mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_X1),
              mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT, SDL_TOUCH_MOUSEID), wheel(1), wheel(-2),
              wheel(1, SDL_MOUSEWHEEL_FLIPPED), wheel(0)},
             {"key MouseRight down", "key MouseRight up", "key MouseBack down", "key WheelUp down", "key WheelUp up",
              "key WheelDown down", "key WheelDown up", "key WheelDown down", "key WheelDown up"}},
        Case{"FingersArePointersFromOne",
             {finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f),
              finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
              finger(SDL_FINGERDOWN, 79, 1.0f, 1.0f), finger(SDL_FINGERMOTION, 80, 0.0f, 0.0f)},
             {"down 1 640,180", "down 2 128,72", "move 1 640,360", "up 1 640,360", "down 1 1280,720"}},
        Case{"FocusLossPausesOnceAndLiftsHeldPointers",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
              window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
              window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
              mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
             {"down 0 20,20", "down 1 640,360", "up 0 20,20", "up 1 640,360", "pause", "resume"}},
        Case{"FocusLossLetsGoOfAControllersKeys",
             {button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 2),
              axis(SDL_CONTROLLER_AXIS_LEFTY, -30000, 2), window(SDL_WINDOWEVENT_FOCUS_LOST),
              window(SDL_WINDOWEVENT_FOCUS_GAINED), button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, 2),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 2)},
             {"key PadA down", "key StickUp down", "key PadA up", "key StickUp up", "pause", "resume",
              "key PadA down"}},
        Case{"KeysWithoutRepeats",
             {keyboard(SDL_KEYDOWN, SDLK_g), keyboard(SDL_KEYDOWN, SDLK_g, 1), keyboard(SDL_KEYUP, SDLK_g),
              keyboard(SDL_KEYDOWN, SDLK_UP), keyboard(SDL_KEYDOWN, SDLK_ESCAPE), keyboard(SDL_KEYDOWN, SDLK_1),
              keyboard(SDL_KEYDOWN, SDLK_F5), keyboard(SDL_KEYDOWN, SDLK_SPACE)},
             {"key G down", "key G up", "key Up down", "key Escape down", "key 1 down", "key Space down"}},
        // a French keyboard: Z where W sits, Q where A sits, an accented letter where 2 sits
        Case{"KeysByWhatTheyTypeAndWhereTheySit",
             {keyboard(SDL_KEYDOWN, SDLK_z, 0, SDL_SCANCODE_W), keyboard(SDL_KEYUP, SDLK_z, 0, SDL_SCANCODE_W),
              keyboard(SDL_KEYDOWN, SDLK_q, 0, SDL_SCANCODE_A), keyboard(SDL_KEYDOWN, 0xE9, 0, SDL_SCANCODE_2),
              keyboard(SDL_KEYDOWN, SDLK_RCTRL, 0, SDL_SCANCODE_RCTRL),
              keyboard(SDL_KEYDOWN, SDLK_UNKNOWN, 0, SDL_SCANCODE_UNKNOWN)},
             {"key Z down at W", "key Z up at W", "key Q down at A", "key Unknown down at 2", "key Ctrl down"}},
        Case{"ControllerButtonsAreKeysOfTheirOwn",
             {button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP),
              button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
              button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSTICK),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSTICK)},
             {"key PadUp down", "key PadUp up", "key PadDown down", "key PadLB down", "key PadRight down",
              "key PadA down", "key PadA up", "key PadB down", "key PadStart down", "key PadLeftStick down",
              "key PadRightStick down"}},
        // SDL's triggers go from 0 to 32767; a light touch presses nothing and a half-released one stays down
        Case{"TriggersPressPastHalfTheirPull",
             {axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10000), axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000),
              axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000), axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 5000),
              axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)},
             {"key PadLT down", "key PadLT up", "key PadRT down", "key PadRT up"}},
        Case{"StickPressesWithHysteresis",
             {axis(SDL_CONTROLLER_AXIS_LEFTY, -20000), axis(SDL_CONTROLLER_AXIS_LEFTY, -12000),
              axis(SDL_CONTROLLER_AXIS_LEFTY, -2000), axis(SDL_CONTROLLER_AXIS_LEFTY, 30000),
              axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), axis(SDL_CONTROLLER_AXIS_LEFTX, 32767),
              axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767)},
             {"key StickUp down", "key StickUp up", "key StickDown down", "key StickLeft down", "key StickLeft up",
              "key StickRight down"}},
        // two pads hold keys; the one pulled out lets go of its own, the other plays on
        Case{"ARemovedControllerLetsGoOfWhatItHeld",
             {button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 3),
              axis(SDL_CONTROLLER_AXIS_LEFTX, 30000, 3),
              button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, 4), removed(3), removed(3),
              removed(9), button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP, 4),
              button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, 3)},
             {"key PadA down", "key StickRight down", "key PadUp down", "key PadA up", "key StickRight up",
              "key PadUp up"}},
        Case{"QuitIsReported", {[] {
                                    // Built in a lambda called on the spot, because the table
                                    // needs a finished value and the type alone marks a quit.
                                    SDL_Event e{};
                                    e.type = SDL_QUIT;
                                    return e;
                                }()},
             {"quit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The device the player last pressed with is the active one; moves and releases change nothing.
TEST(SdlInput, TheDeviceLastPressedIsTheActiveOne) {
    // One object takes all the steps below, so each expected device also depends on the steps
    // before it.
    SdlInput input;
    input.setSizes({640, 360}, {1280, 720});
    RecordingSink sink;
    const struct {
        SDL_Event event;
        InputDevice device;
    } cases[] = {
        {button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), InputDevice::Gamepad},
        {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), InputDevice::Mouse},
        {keyboard(SDL_KEYUP, SDLK_w), InputDevice::Mouse},
        {keyboard(SDL_KEYDOWN, SDLK_w), InputDevice::Keyboard},
        {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), InputDevice::Touch},
        {axis(SDL_CONTROLLER_AXIS_LEFTX, 1000), InputDevice::Touch},
        {axis(SDL_CONTROLLER_AXIS_LEFTX, 30000), InputDevice::Gamepad},
    };
    // The release of W leaves Mouse active until W is pressed, and a stick at 1000 is too slight
    // to take over from Touch, while 30000 counts as a press and does.
    for (const auto& c : cases) {
        input.handle(c.event, sink);
        EXPECT_EQ(ActiveInputDevice::current(), c.device) << inputDeviceName(c.device);
    }
    // The active device is static state; without the reset, later tests in this process would
    // start with Gamepad.
    ActiveInputDevice::reset();
}

// SDL's virtual joystick stands in for a pad plugged in and pulled out while the game runs: it is opened
// when it comes, plays, and is closed when it goes, letting go of what it held.
TEST(SdlControllers, APadPluggedInAndPulledOutWhilePlayingIsOpenedAndClosed) {
    SdlInput input;
    // Called before the virtual pad exists, so that pad can reach SdlInput only through the events
    // pump hands on.
    input.openControllers({});
    RecordingSink sink;
    // The virtual pad's setters only store a value; the update turns changes into events, and the
    // loop then empties the queue into SdlInput. Nothing set on the pad shows in the sink until
    // this runs.
    const auto pump = [&] {
        SDL_GameControllerUpdate();
        for (SDL_Event e; SDL_PollEvent(&e);) input.handle(e, sink);
    };
    // Takes in events for pads already attached to the machine, so the count read next is a steady
    // baseline rather than an assumed zero.
    pump();
    const int before = input.openControllerCount();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    EXPECT_EQ(input.openControllerCount(), before + 1);
    // SDL finds a joystick by instance id only while it is open, so a non-null result shows that
    // SdlInput opened the pad. The pointer is borrowed: the test does not close it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    // The sink is not cleared between steps, so each check lists everything reported so far.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"key PadA down"}));
    // a virtual pad's axes span the whole range; a trigger's lowest is let go, its highest pulled in full
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    // Has to run between the two settings, or the second value would replace the first before SDL
    // had seen it.
    pump();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    pump();
    EXPECT_EQ(sink.events, (std::vector<std::string>{"key PadA down", "key PadRT down"}));

    // Button A and the trigger are still held here, so the removal has to produce their releases.
    // The joystick pointer is not to be used after the next pump, which closes the pad.
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    pump();
    EXPECT_EQ(input.openControllerCount(), before);
    // SDL may let go of the axes itself first: the releases come in either order
    ASSERT_EQ(sink.events.size(), 4u);
    // Sorts only the two releases; the presses before them keep their order. The size check above
    // makes the offset of 2 valid.
    std::sort(sink.events.begin() + 2, sink.events.end());
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"key PadA down", "key PadRT down", "key PadA up", "key PadRT up"}));
}

}  // namespace
}  // namespace platform
