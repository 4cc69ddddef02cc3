// A jump or slide asked for from any input device acts at any frame rate: above the physics step rate
// some frames run no step, and a gesture that begins and ends between two steps must still be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/KeyGestureMapper.h"
#include "platform/backend/InputPlayback.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "player/Controls.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/SdlEvents.h"

namespace {

constexpr float kScreenW = 1280.0f, kScreenH = 720.0f;
// Session time in seconds at which the gesture begins. The two scripts in the test body spell out
// the same moment as "t": 0.5, so the values have to change together.
constexpr double kGestureAt = 0.5;

// ReboundKey: J jumps and K slides once bound there; OldKey: W and S then do nothing.
enum class Device { Mouse, QuickFlick, Touch, Keyboard, Gamepad, Script, ScriptKey, ReboundKey, OldKey };
enum class Gesture { Jump, Slide };

struct Case {
    Device device;
    Gesture gesture;
    int fps;
};

std::string deviceName(Device d) {
    switch (d) {
        case Device::Mouse:
            return "Mouse";
        case Device::QuickFlick:
            return "QuickFlick";
        case Device::Touch:
            return "Touch";
        case Device::Keyboard:
            return "Keyboard";
        case Device::Gamepad:
            return "Gamepad";
        case Device::Script:
            return "Script";
        case Device::ScriptKey:
            return "ScriptKey";
        case Device::ReboundKey:
            return "ReboundKey";
        case Device::OldKey:
            return "OldKey";
    }
    // gtest accepts only letters, digits and underscores in a parameter's name, so a device added
    // to the enum needs its own case above; "?" would be refused.
    return "?";
}

SDL_Event mouseButton(Uint32 type, float x, float y) {
    return test::sdl::mouseButton(type, static_cast<int>(x), static_cast<int>(y));
}
SDL_Event mouseMotion(float x, float y) {
    return test::sdl::mouseMotion(static_cast<int>(x), static_cast<int>(y));
}
// One finger, at a place in screen pixels.
SDL_Event finger(Uint32 type, float x, float y) {
    // SDL gives touch positions as fractions of the window, so pixels are divided by the screen
    // size: 640,360 becomes 0.5,0.5. The finger id stays 7 from down to up, which makes the events
    // one contact.
    return test::sdl::finger(type, 7, x / kScreenW, y / kScreenH);
}

// The events a device sends for the gesture, frame by frame from the gesture's first frame; a real
// finger moves about 600 px a second, so a swipe of 80 px takes a few frames at low rates and many at
// high ones (the quick flick sends it all within one frame).
std::vector<SDL_Event> eventsAt(Device device, Gesture gesture, int frame, int fps) {
    // Screen y grows downwards, so an upward swipe subtracts from cy.
    const float sign = gesture == Gesture::Jump ? -1.0f : 1.0f;
    const float cx = kScreenW / 2, cy = kScreenH / 2;
    // At most 50 ms of movement at the rates tested: 1 frame at 30 fps, 3 at 60, 7 at 144, 30 at
    // 600. The floor of 1 keeps at() from dividing by zero below 20 fps.
    const int moveFrames = std::max(1, fps / 20);
    std::vector<SDL_Event> out;
    switch (device) {
        case Device::Mouse:
        case Device::Touch: {
            const bool mouse = device == Device::Mouse;
            // The height after i moves. A jump at 60 fps goes from 360 to 333.3, 306.7 and 280;
            // the mouse helpers cut these to whole pixels, while touch keeps the fraction.
            auto at = [&](int i) { return cy + sign * 80.0f * static_cast<float>(i) / moveFrames; };
            if (frame == 0)
                out.push_back(mouse ? mouseButton(SDL_MOUSEBUTTONDOWN, cx, cy)
                                    : finger(SDL_FINGERDOWN, cx, cy));
            if (frame >= 1 && frame <= moveFrames)
                out.push_back(mouse ? mouseMotion(cx, at(frame)) : finger(SDL_FINGERMOTION, cx, at(frame)));
            // The release has a frame of its own and repeats the last position, so lifting adds no
            // movement.
            if (frame == moveFrames + 1)
                out.push_back(mouse ? mouseButton(SDL_MOUSEBUTTONUP, cx, at(moveFrames))
                                    : finger(SDL_FINGERUP, cx, at(moveFrames)));
            break;
        }
        // The button is up again before the game's frame runs, so the swipe can only be read from
        // the events, not from where the pointer stands at a step.
        case Device::QuickFlick:
            if (frame == 0) {
                out.push_back(mouseButton(SDL_MOUSEBUTTONDOWN, cx, cy));
                out.push_back(mouseMotion(cx, cy + sign * 40.0f));
                out.push_back(mouseMotion(cx, cy + sign * 80.0f));
                out.push_back(mouseButton(SDL_MOUSEBUTTONUP, cx, cy + sign * 80.0f));
            }
            break;
        case Device::Keyboard:
        case Device::ReboundKey:
        case Device::OldKey: {
            const bool jump = gesture == Gesture::Jump;
            // OldKey slides with S, not Down: the test puts K in slot 0 of Slide, the place S had,
            // so S is the key given away.
            const SDL_Keycode k = device == Device::ReboundKey ? (jump ? SDLK_j : SDLK_k)
                                  : device == Device::OldKey   ? (jump ? SDLK_w : SDLK_s)
                                                               : (jump ? SDLK_w : SDLK_DOWN);
            if (frame == 0) out.push_back(test::sdl::keyboard(SDL_KEYDOWN, k));
            // Held for one frame, 1.7 ms at 600 fps, so the press and the release can both fall
            // between two physics steps.
            if (frame == 1) out.push_back(test::sdl::keyboard(SDL_KEYUP, k));
            break;
        }
        case Device::Gamepad: {
            const Uint8 b =
                gesture == Gesture::Jump ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
            if (frame == 0) out.push_back(test::sdl::button(SDL_CONTROLLERBUTTONDOWN, b));
            if (frame == 1) out.push_back(test::sdl::button(SDL_CONTROLLERBUTTONUP, b));
            break;
        }
        // No SDL events here: the test body plays these two through InputPlayback.
        case Device::Script:
        case Device::ScriptKey:
            break;
    }
    return out;
}

class InputDeviceFrameRate : public testing::TestWithParam<Case> {};

TEST_P(InputDeviceFrameRate, TheGestureActs) {
    const Case c = GetParam();
    // Time, keyboard and registry outlive a single case, so they are reset before the session is
    // built on them.
    platform::Time::reset();
    platform::Keyboard::reset();
    resetRegistryToInitial();
    app::GameSession session(platform::ContentDirectory::path(), {kScreenW, kScreenH});
    session.start("RunnerTest");
    platform::KeyGestureMapper keys(session);
    platform::SdlInput sdl;
    sdl.setSizes({1280, 720}, {1280, 720});
    const float frameSeconds = 1.0f / static_cast<float>(c.fps);
    const std::string swipe = c.gesture == Gesture::Jump ? "up" : "down";
    const std::string keyName = c.gesture == Gesture::Jump ? "W" : "Down";
    // Other devices get an empty script, so the loop can call play() for each of them alike.
    std::string events = "[]";
    if (c.device == Device::Script) events = R"([{"t": 0.5, "swipe": ")" + swipe + R"("}])";
    // a script's keys go the window's way: W and the arrows play their gestures
    if (c.device == Device::ScriptKey) events = R"([{"t": 0.5, "key": ")" + keyName + R"("}])";
    const bool rebound = c.device == Device::ReboundKey || c.device == Device::OldKey;
    if (rebound) {
        ControlSettings::current().bind(Control::Jump, false, 0, platform::Key::J);
        ControlSettings::current().bind(Control::Slide, false, 0, platform::Key::K);
    }
    platform::InputPlayback script;
    script.playScript(app::parseInputScript(events, "gesture.json", {kScreenW, kScreenH}, frameSeconds));

    ZuzuzeController& runner = *session.world().find("Player")->getComponent<ZuzuzeController>();
    const float startY = runner.transform().position().y;
    bool jumped = false, slid = false;
    // 1.2 s of game, cut to whole frames (172 at 144 fps), which leaves about 0.7 s after the
    // gesture begins for its effect to show.
    const int frames = static_cast<int>(1.2 * c.fps);
    int gestureFrame = -1;
    for (int frame = 0; frame < frames; ++frame) {
        // Set once, on the first frame at or past 0.5 s; eventsAt() then counts from 0. The 1e-6
        // allows for rounding, since frame times added up may land just under 0.5 and start the
        // gesture a frame late.
        if (gestureFrame < 0 && session.elapsed() + 1e-6 >= kGestureAt) gestureFrame = frame;
        if (gestureFrame >= 0)
            for (const SDL_Event& e : eventsAt(c.device, c.gesture, frame - gestureFrame, c.fps))
                sdl.handle(e, keys);
        // Input comes before the frame that should see it: first the device's events or the
        // script's, then the mapper's update, which moves the finger its keys stand for, then the
        // game.
        script.play({static_cast<std::uint64_t>(frame), session.elapsed()}, keys);
        keys.update(frameSeconds);
        session.frame(frameSeconds);
        // Both flags latch, because the runner may have landed or stood up again before the loop
        // ends.
        jumped = jumped || runner.transform().position().y > startY + 0.3f;
        // A slide is recognised by the character controller being switched off.
        slid = slid || !runner._charController->enabled();
    }
    // The settings are shared by the process, so the J and K bindings would otherwise carry over
    // into the cases that follow.
    ControlSettings::current() = ControlSettings();
    if (c.device == Device::OldKey) {
        EXPECT_FALSE(jumped || slid) << "the key given away still plays at " << c.fps << " fps";
    } else if (c.gesture == Gesture::Jump)
        EXPECT_TRUE(jumped) << "no jump from " << deviceName(c.device) << " at " << c.fps << " fps";
    else
        EXPECT_TRUE(slid) << "no slide from " << deviceName(c.device) << " at " << c.fps << " fps";
}

// 9 devices, 2 gestures and 6 rates make 108 cases, each with a session of its own.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (Device d : {Device::Mouse, Device::QuickFlick, Device::Touch, Device::Keyboard, Device::Gamepad,
                     Device::Script, Device::ScriptKey, Device::ReboundKey, Device::OldKey})
        for (Gesture g : {Gesture::Jump, Gesture::Slide})
            for (int fps : {30, 60, 144, 280, 300, 600}) cases.push_back({d, g, fps});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Devices, InputDeviceFrameRate, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Gives names such as TouchSlide144fps, which are unique because
                             // device, gesture and rate are all in them.
                             return deviceName(info.param.device) +
                                    (info.param.gesture == Gesture::Jump ? "Jump" : "Slide") +
                                    std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
