// The whole loop played in the real window with a game controller alone, from a fresh data folder: the
// consent screen, the menu's consent question, the carousel to level 1, the level run to its finish with
// the pad's stick, d-pad and buttons, the victory panel back to the menu, a control bound to a trigger on
// the settings' controls page, and quit; then a second start on the same folders keeps it all. The pad is
// one of SDL's virtual controllers, so its presses take the way a plugged-in pad's take: SDL's controller
// events, the backend's controller keys, the key mapper's gestures and menu keys.
// Run under Xvfb with Mesa's software renderer by the test command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include <SDL.h>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "arena/ArenaBot.h"
#include "arena/ArenaBotCue.h"
#include "arena/TrackAhead.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/World.h"
#include "player/Controls.h"
#include "player/ControlsStore.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Registry.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One run of the app in the window, with the virtual pad plugged in.
class PadRun {
  public:
    explicit PadRun(const std::filesystem::path& config) {
        platform::BackendOptions options;
        options.audio = false;
        options.vsync = false;
        options.contentDir = platform::ContentDirectory::path().string();
        std::string error;
        opened_ = backend_.open(options, error);
        EXPECT_TRUE(opened_) << error;
        if (!opened_) return;
        ControlsStore::open(config / "config.json");
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&pad);
        EXPECT_GE(index_, 0) << SDL_GetError();
        session_.setScreen(backend_.screenSize());
        session_.start("");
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
        ControlsStore::open({});
    }
    bool ready() const { return opened_ && joystick_; }

    app::GameSession& session() { return session_; }
    std::string scene() { return session_.scenes().activeSceneName(); }
    bool shown(const std::string& path) {
        platform::GameObject* o = session_.world().find(path);
        return o && o->activeInHierarchy();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop_.frame(kFrame);
    }
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            loop_.frame(kFrame);
        }
        return done();
    }
    bool reach(const std::string& name) {
        return playUntil([&] { return scene() == name; }, 5.0);
    }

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

    std::string focused() {
        const platform::Button* b = session_.events().focus().focused();
        return b ? b->gameObject().path() : "";
    }
    // Moves the focus to `path` with the d-pad as a player who sees the button would: towards it, one
    // press at a time; false when it cannot be reached.
    bool focusOn(const std::string& path) {
        for (int presses = 0; presses < 12; ++presses) {
            if (focused() == path) return true;
            platform::GameObject* target = session_.world().find(path);
            if (!target || !target->activeInHierarchy()) return false;
            const glm::vec2 to = centre(*target);
            platform::GameObject* from = focused().empty() ? nullptr : session_.world().find(focused());
            if (!from) {
                press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press puts the focus on the panel
                continue;
            }
            const glm::vec2 d = to - centre(*from);
            // a row above or below first, then along it
            if (std::abs(d.y) > 20.0f)
                press(d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            else
                press(d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        }
        return focused() == path;
    }
    // Focuses the button and presses it with A.
    void choose(const std::string& path) {
        ASSERT_TRUE(focusOn(path)) << "the pad cannot reach " << path << " (the focus is on '" << focused()
                                   << "')";
        press(SDL_CONTROLLER_BUTTON_A);
    }

  private:
    glm::vec2 centre(const platform::GameObject& o) {
        const glm::vec4 r = platform::UiLayout::screenRect(o, session_.screen());
        return {r.x + r.z / 2.0f, r.y + r.w / 2.0f};  // y upwards
    }

    platform::SdlBackend backend_;
    bool opened_ = false;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    app::GameSession session_{platform::ContentDirectory::path(), {1280, 720}};
    app::FrameLoop loop_{session_, backend_, app::FramePacing{kFrame, std::nullopt}};
};

// Plays a story level with the pad as the game's bot would with a finger: the stick up a few steps before
// a gap, the d-pad down before a low bar, A held through a world-switch zone.
class PadPlayer {
  public:
    explicit PadPlayer(PadRun& run) : run_(run) {
        for (platform::Component* c : run.session().world().components())
            if (auto* bot = dynamic_cast<ArenaBot*>(c)) bot_ = bot;
        if (bot_) ahead_.collectTrack(bot_->generator, bot_->track, bot_->blocks);
    }
    bool ready() const { return bot_ && bot_->runner; }

    // One frame of play.
    void frame() {
        ZuzuzeController& runner = *bot_->runner;
        const float feetZ = runner.gameObject().findChild("Zuzuze")->transform.position().z;
        if (releaseIn_ > 0 && --releaseIn_ == 0) letGo();
        if (holding_ && (feetZ > holdEnd_ + 2.0f * TrackAhead::kBodyHalf || !runner._g || !runner.live)) {
            run_.button(SDL_CONTROLLER_BUTTON_A, false);
            holding_ = false;
            quiet_ = 3;
        }
        if (holding_ || releaseIn_ > 0 || !runner.live) return run_.frames(1);
        if (quiet_ > 0 && quiet_-- > 0) return run_.frames(1);
        const TrackAhead::Obstacle next = ahead_.next(bot_->blocks, feetZ);
        const float speed = std::max(runner._speed, 0.05f);
        const float distance = next.start - feetZ;
        const bool grounded = runner._charController && runner._charController->isGrounded();
        // the press reaches the game a frame later than a bot's finger
        constexpr float kLead = 1.0f;
        if (next.action == static_cast<int>(ArenaBotCue::Action::Jump) && grounded && runner.canJump &&
            distance <= ((next.stepUp ? 7.0f : 3.0f) + kLead) * speed + TrackAhead::kBodyHalf) {
            run_.axis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
            tilted_ = true;
            releaseIn_ = 3;
            ++jumps;
        } else if (next.action == static_cast<int>(ArenaBotCue::Action::Slide) && grounded &&
                   runner.canPodkat && distance <= (3.0f + kLead) * speed + TrackAhead::kBodyHalf) {
            run_.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
            releaseIn_ = 3;
            ++slides;
        } else if (next.action == static_cast<int>(ArenaBotCue::Action::Hold) && runner._g &&
                   distance <= 35.0f * speed) {
            run_.button(SDL_CONTROLLER_BUTTON_A, true);
            holding_ = true;
            holdEnd_ = next.end;
            ++holds;
        }
        run_.frames(1);
    }

    int jumps = 0, slides = 0, holds = 0;

  private:
    void letGo() {
        if (tilted_) run_.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        run_.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        tilted_ = false;
        quiet_ = 3;
    }

    PadRun& run_;
    ArenaBot* bot_ = nullptr;
    TrackAhead ahead_;
    int releaseIn_ = 0;
    int quiet_ = 0;
    bool tilted_ = false;
    bool holding_ = false;
    float holdEnd_ = 0.0f;
};

class GamepadPlayThrough : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        restartProcess();
    }
    void TearDown() override {
        platform::Keyboard::reset();
        platform::storage::setDataDirectory({});
        platform::Prefs::reload();
        ControlSettings::current() = ControlSettings();
        resetRegistryToInitial();
    }
    // What a new process starts from: the files of the data and config folders and nothing else.
    void restartProcess() {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Keyboard::reset();
        platform::PlaySettings::current() = {};
        platform::storage::setDataDirectory(data.path());
        platform::Prefs::reload();
    }

    TempDir data, config;
};

TEST_F(GamepadPlayThrough, ConsentMenuLevelOneVictorySettingsQuitAndASecondStart) {
    int gold = 0;
    {
        PadRun run(config.path());
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(run.reach("GDPR")) << "a first start asks the consent question";
        run.choose("Canvas/Question/Accept");
        run.choose("Canvas/Accepted/Continue");
        ASSERT_TRUE(run.reach("BrindlexDemo"));
        ASSERT_TRUE(run.playUntil([&] { return run.shown("Canvas/Consent"); }, 1.0));
        run.choose("Canvas/Consent/Window/Yes");
        ASSERT_FALSE(run.shown("Canvas/Consent"));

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
        PadPlayer player(run);
        ASSERT_TRUE(player.ready());
        ZuzuzeController* runner = nullptr;
        for (platform::Component* c : run.session().world().components())
            if (auto* r = dynamic_cast<ZuzuzeController*>(c)) runner = r;
        ASSERT_NE(runner, nullptr);
        for (int i = 0; i < static_cast<int>(200.0f / kFrame) && !run.shown("LevelCanvas/WinPanel/Buttons");
             ++i) {
            ASSERT_TRUE(runner->live)
                << "the runner died at z " << runner->gameObject().transform.position().z << " after "
                << player.jumps << " jumps, " << player.slides << " slides, " << player.holds << " holds";
            player.frame();
        }
        ASSERT_TRUE(run.shown("LevelCanvas/WinPanel/Buttons")) << "the level was not finished";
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
