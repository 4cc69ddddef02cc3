// A story level played in the real window with the keyboard alone, from a fresh data folder: both consent
// questions, the menu and the carousel to level 1 by the arrows and Enter, the level run to its finish by
// its keys (W or Up to jump, S or Down to slide, A and D in turn to rub, Space held through a world-switch
// zone), the victory panel back to the menu, the level-up news closed by Enter, and Quit; then a second
// start on the same folders has kept the consent, the finish, the gold, the experience and the best time.
// The keys are the X server's, so they take the way a player's take: the window with the input focus,
// SDL's key events and key repeat, the backend, the key mapper's gestures and menu keys.
// Run under Xvfb with Mesa's software renderer by the test command, with no other window beside it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"
#include "progression/BestRuns.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"
#include "support/TrackPlayer.h"
#include "support/WindowRun.h"
#include "support/XKeyboard.h"

namespace {

// One run of the app in the window, its keyboard the X server's.
class KeyRun : public test::WindowRun {
  public:
    explicit KeyRun(const std::filesystem::path& config) : test::WindowRun(config) {
        if (!opened()) return;
        start();
        frames(2);
        EXPECT_TRUE(keyboard_.ready()) << keyboard_.error();
        focused_ = keyboard_.focus(SDL_GL_GetCurrentWindow());
        EXPECT_TRUE(focused_) << keyboard_.error();
        frames(2);
    }
    bool ready() const { return opened() && focused_; }

    void key(const char* keysym, bool down) { keyboard_.key(keysym, down); }
    // A press as fingers make it: down for a few frames, then up.
    void press(const char* keysym) {
        key(keysym, true);
        frames(3);
        key(keysym, false);
        frames(2);
    }

  protected:
    void pressTowards(test::Towards towards) override {
        switch (towards) {
            case test::Towards::Up:
                return press("Up");
            case test::Towards::Down:
                return press("Down");
            case test::Towards::Left:
                return press("Left");
            case test::Towards::Right:
                return press("Right");
        }
    }
    void pressFocused() override { press("Return"); }

  private:
    test::XKeyboard keyboard_;
    bool focused_ = false;
};

// The keyboard's part in a story level: the letters and the arrows in turn for the jumps and slides, A
// and D for the rubs, Space held through a world-switch zone. A key reaches the game a frame or two after
// it is pressed, through the X server.
test::TrackPlayer keyPlayer(KeyRun& run) {
    using Move = test::TrackPlayer::Move;
    auto press = [&run, held = std::array<const char*, 5>{}, turn = 0](Move move, bool down) mutable {
        const auto index = static_cast<std::size_t>(move);
        if (!down) {
            if (held[index]) run.key(held[index], false);
            held[index] = nullptr;
            return;
        }
        const bool arrows = turn++ % 2 == 1;
        switch (move) {
            case Move::Jump:
                held[index] = arrows ? "Up" : "w";
                break;
            case Move::Slide:
                held[index] = arrows ? "Down" : "s";
                break;
            case Move::Hold:
                held[index] = "space";
                break;
            case Move::RubLeft:
                held[index] = "a";
                break;
            case Move::RubRight:
                held[index] = "d";
                break;
        }
        run.key(held[index], true);
    };
    return test::TrackPlayer(
        run.session().world(), press, [&run] { run.frames(1); }, 2.0f);
}

class KeyboardStoryPlayThrough : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        test::startProcess(data.path());
    }
    void TearDown() override { test::endProcess(); }

    TempDir data, config;
};

TEST_F(KeyboardStoryPlayThrough, ConsentCarouselLevelOneVictoryLevelUpQuitAndASecondStart) {
    const std::string card = "Canvas/Choice/Viewport/Content/Lvl1 Canvas/";
    int gold = 0, level = 0, experience = 0;
    std::optional<float> best;
    {
        KeyRun run(config.path());
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(test::agreeOnAFirstStart(run));

        // the carousel opens on the training; Right goes on to level 1, whose Play button has the focus
        run.choose("Canvas/MainPage/Play");
        run.choose("Canvas/PlayPanel/Story");
        run.frames(60);
        run.press("Right");
        run.frames(90);
        EXPECT_EQ(run.focused(), card + "Play") << "the focus follows the card shown";
        run.press("Return");
        ASSERT_TRUE(run.reach("DawnColonnade")) << "Enter plays the card shown, behind the loading screen";
        run.frames(30);

        // the level, to its finish, with the keys alone: a rub on the first straight, then what the track
        // asks for
        test::TrackPlayer player = keyPlayer(run);
        ASSERT_TRUE(player.ready());
        const float cruising = player.runner()._defaultSpeed;
        player.rubFor(30);
        ASSERT_TRUE(player.playUntil([&] { return run.shown("LevelCanvas/WinPanel/Buttons"); }, 200.0f,
                                     test::WindowRun::kFrame))
            << "the level was not finished";
        EXPECT_GT(player.jumps, 0);
        EXPECT_GT(player.slides, 0);
        EXPECT_GT(player.holds, 0);
        EXPECT_GT(player.topSpeed, cruising + 0.02f) << "A and D in turn did not boost the runner";
        EXPECT_TRUE(LevelComplete::boole[0]);
        gold = Gold_manager::awardGold;
        EXPECT_GT(gold, 0);
        // the victory panel's way back to the menu, where the level's experience takes a new player up a
        // level: Enter closes the news and presses nothing behind it
        run.choose("LevelCanvas/WinPanel/Buttons/Menu");
        ASSERT_TRUE(run.reach("BrindlexDemo"));
        best = BestRuns::bestSeconds("DawnColonnade");
        ASSERT_TRUE(best.has_value()) << "the first finish is kept as the best one when the level is left";
        ASSERT_TRUE(run.playUntil([&] { return run.shown("Canvas/LevelUp"); }, 5.0));
        run.frames(30);
        run.press("Return");
        EXPECT_FALSE(run.shown("Canvas/LevelUp"));
        EXPECT_FALSE(run.shown("Canvas/PlayPanel")) << "Enter on the news also pressed Play";
        run.frames(120);
        EXPECT_EQ(Gold_manager::currentGold, gold);
        level = Xp_manager::levelNum;
        experience = Xp_manager::inBetweenValue;
        EXPECT_GT(level, 1);

        run.choose("Canvas/MainPage/Quit");
        run.choose("Canvas/QuitQuestion/Quit");
        run.frames(2);
        EXPECT_TRUE(run.session().quitting());
    }
    test::startProcess(data.path());
    {
        KeyRun run(config.path());
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(run.reach("BrindlexDemo")) << "straight past the consent screen";
        run.frames(30);
        EXPECT_FALSE(run.shown("Canvas/Consent")) << "answered in the first run";
        EXPECT_TRUE(LevelComplete::boole[0]);
        EXPECT_EQ(Gold_manager::currentGold, gold);
        EXPECT_EQ(Xp_manager::levelNum, level);
        EXPECT_EQ(Xp_manager::inBetweenValue, experience);
        ASSERT_EQ(BestRuns::bestSeconds("DawnColonnade"), best);

        // and the keys work the menu of the second start: level 1's card shows the kept time
        run.choose("Canvas/MainPage/Play");
        run.choose("Canvas/PlayPanel/Story");
        run.frames(60);
        run.press("Right");
        run.frames(90);
        EXPECT_EQ(run.focused(), card + "Play");
        platform::GameObject* time = run.session().world().find(card + "Art/BestTime");
        ASSERT_NE(time, nullptr);
        EXPECT_TRUE(time->activeInHierarchy());
        EXPECT_NE(time->getComponent<platform::Text>()->text.find(BestRuns::clockText(*best)),
                  std::string::npos);
    }
}

}  // namespace
