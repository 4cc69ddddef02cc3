// The whole loop played in the real window with a game controller alone, from a fresh data folder: the
// consent screen, the menu's consent question, the carousel to level 1, the level run to its finish with
// the pad's stick, d-pad and buttons, the victory panel back to the menu, a control bound to a trigger on
// the settings' controls page, and quit; then a second start on the same folders keeps it all. The pad is
// one of SDL's virtual controllers, so its presses take the way a plugged-in pad's take: SDL's controller
// events, the backend's controller keys, the key mapper's gestures and menu keys.
// Run under Xvfb with Mesa's software renderer by the test command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <SDL.h>

#include "app/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/world/World.h"
#include "player/Controls.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "support/TempDir.h"
#include "support/TrackPlayer.h"
#include "support/WindowRun.h"

namespace {

// One run of the app in the window, with the virtual pad plugged in.
class PadRun : public test::WindowRun {
  public:
    explicit PadRun(const std::filesystem::path& config) : test::WindowRun(config) {
        if (!opened()) return;
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&pad);
        EXPECT_GE(index_, 0) << SDL_GetError();
        start();
        frames(2);  // the backend opens the pad it is told of
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
        EXPECT_NE(joystick_, nullptr) << "the backend did not open the pad";
        // a virtual pad's axes rest at the middle of their range, which for a trigger is half its pull
        if (joystick_)
            for (int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
                SDL_JoystickSetVirtualAxis(joystick_, trigger, SDL_JOYSTICK_AXIS_MIN);
        frames(1);
    }
    ~PadRun() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    bool ready() const { return opened() && joystick_; }

    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
    // A press as thumbs make it: down for a few frames, then up.
    void press(SDL_GameControllerButton b) {
        button(b, true);
        frames(3);
        button(b, false);
        frames(3);
    }

  protected:
    void pressTowards(test::Towards towards) override {
        switch (towards) {
            case test::Towards::Up:
                return press(SDL_CONTROLLER_BUTTON_DPAD_UP);
            case test::Towards::Down:
                return press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            case test::Towards::Left:
                return press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            case test::Towards::Right:
                return press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        }
    }
    void pressFocused() override { press(SDL_CONTROLLER_BUTTON_A); }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The pad's part in a story level, as the game's bot plays it with a finger: the stick up a few steps
// before a gap, the d-pad down before a low bar, A held through a world-switch zone. A press reaches the
// game a frame later than a bot's finger.
test::TrackPlayer padPlayer(PadRun& run) {
    auto press = [&run](test::TrackPlayer::Move move, bool down) {
        switch (move) {
            case test::TrackPlayer::Move::Jump:
                return run.axis(SDL_CONTROLLER_AXIS_LEFTY, down ? SDL_JOYSTICK_AXIS_MIN : 0);
            case test::TrackPlayer::Move::Slide:
                return run.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, down);
            case test::TrackPlayer::Move::Hold:
                return run.button(SDL_CONTROLLER_BUTTON_A, down);
            case test::TrackPlayer::Move::RubLeft:
                return run.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, down);
            case test::TrackPlayer::Move::RubRight:
                return run.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, down);
        }
    };
    return test::TrackPlayer(
        run.session().world(), press, [&run] { run.frames(1); }, 1.0f);
}

class GamepadPlayThrough : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        restartProcess();
    }
    void TearDown() override { test::endProcess(); }
    void restartProcess() { test::startProcess(data.path()); }

    TempDir data, config;
};

TEST_F(GamepadPlayThrough, ConsentMenuLevelOneVictorySettingsQuitAndASecondStart) {
    int gold = 0;
    {
        PadRun run(config.path());
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(test::agreeOnAFirstStart(run));

        // the carousel, one card on with the d-pad: level 1, whose Play button has the focus
        run.choose("Canvas/MainPage/Play");
        run.choose("Canvas/PlayPanel/Story");
        run.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        run.frames(90);
        const std::string card = "Canvas/Choice/Viewport/Content/Lvl1 Canvas/";
        EXPECT_EQ(run.focused(), card + "Play") << "the focus follows the card shown";
        run.choose(card + "Play");
        ASSERT_TRUE(run.reach("DawnColonnade")) << "behind the loading screen";
        run.frames(30);

        // the level, to its finish, with the pad alone
        test::TrackPlayer player = padPlayer(run);
        ASSERT_TRUE(player.ready());
        ASSERT_TRUE(player.playUntil([&] { return run.shown("LevelCanvas/WinPanel/Buttons"); }, 200.0f,
                                     test::WindowRun::kFrame))
            << "the level was not finished";
        EXPECT_GT(player.jumps, 0);
        EXPECT_TRUE(LevelComplete::boole[0]);
        gold = Gold_manager::awardGold;
        EXPECT_GT(gold, 0);

        // the victory panel's way back to the menu, which pays the level's gold once: the d-pad's presses
        // on the way to its button slide the runner in the finish volume, which is no second finish
        run.choose("LevelCanvas/WinPanel/Buttons/Menu");
        ASSERT_TRUE(run.reach("BrindlexDemo"));
        // the level's experience takes a new player up a level, and A closes the news
        ASSERT_TRUE(run.playUntil([&] { return run.shown("Canvas/LevelUp"); }, 5.0));
        run.frames(30);
        run.press(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(run.playUntil([&] { return !run.shown("Canvas/LevelUp"); }, 2.0));
        run.frames(60);
        EXPECT_EQ(Gold_manager::currentGold, gold);

        // the settings: HOLD's second controller button becomes the right trigger
        run.choose("Canvas/MainPage/Settings");
        run.choose("Canvas/Settings/Main/Controls");
        run.choose("Canvas/Settings/Controls/Slot19");
        ASSERT_TRUE(run.shown("Canvas/Settings/Controls/Capture")) << "the slot waits for a button";
        run.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        run.frames(3);
        run.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        run.frames(3);
        EXPECT_FALSE(run.shown("Canvas/Settings/Controls/Capture"));
        EXPECT_EQ(ControlSettings::current().controlOf(platform::Key::PadRT), Control::Hold);
        run.press(SDL_CONTROLLER_BUTTON_B);  // back to the settings, and to the menu
        EXPECT_TRUE(run.shown("Canvas/Settings/Main"));
        run.press(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(run.shown("Canvas/Settings"));

        run.choose("Canvas/MainPage/Quit");
        run.choose("Canvas/QuitQuestion/Quit");
        run.frames(2);
        EXPECT_TRUE(run.session().quitting());
    }
    restartProcess();
    {
        PadRun run(config.path());
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(run.reach("BrindlexDemo")) << "straight past the consent screen";
        run.frames(30);
        EXPECT_FALSE(run.shown("Canvas/Consent")) << "answered in the first run";
        EXPECT_TRUE(LevelComplete::boole[0]);
        EXPECT_EQ(Gold_manager::currentGold, gold);
        EXPECT_EQ(ControlSettings::current().controlOf(platform::Key::PadRT), Control::Hold);
        // and the pad works the menu of the second start
        run.choose("Canvas/MainPage/Play");
        EXPECT_TRUE(run.shown("Canvas/PlayPanel"));
    }
}

}  // namespace
