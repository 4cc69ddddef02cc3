// A play-through in the real window with the keyboard alone, as a player without mouse or touch plays:
// start a run, jump the first gap (W), slide (S), pause and resume (Escape twice), die, read the results,
// play again (Enter) and close the window. Keys go in as SDL events, through the game's own key handling.
// Run under Xvfb with Mesa's software renderer by the test command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <SDL.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "arena/ArenaBotCue.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/FileStore.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KeyboardPlayThrough : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
        platform::Time::reset();
        platform::Keyboard::reset();
        resetRegistryToInitial();
        platform::storage::setDataDirectory(data.path());
        platform::BackendOptions options;
        options.captureFrames = true;
        options.audio = false;
        options.vsync = false;
        options.contentDir = platform::ContentDirectory::path().string();
        std::string error;
        ASSERT_TRUE(backend.open(options, error)) << error;
        session.setScreen(backend.screenSize());
        session.start(session.findStartScene("Arena"));
    }
    void TearDown() override {
        platform::Keyboard::reset();
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }

    void key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        e.key.keysym.scancode = platform::SdlInput::scancodeFromKey(platform::SdlInput::keyFromSdl(code));
        SDL_PushEvent(&e);
    }
    // A press as fingers make it: down for a few frames, then up.
    void press(SDL_Keycode code) {
        key(code, true);
        frames(3);
        key(code, false);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame(kFrame);
    }
    // Plays frames until `done` or `seconds` of game have gone; false when time ran out.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            loop.frame(kFrame);
        }
        return done();
    }

    ZuzuzeController& runner() { return *session.world().find("Player")->getComponent<ZuzuzeController>(); }
    float feetZ() { return session.world().find("Player/Zuzuze")->transform.position().z; }
    // The start of the nearest obstacle ahead that is met with a jump.
    float nextJumpAt() {
        float best = 1e9f;
        for (platform::Component* c : session.world().components())
            if (auto* cue = dynamic_cast<ArenaBotCue*>(c); cue && cue->gameObject().activeInHierarchy() &&
                                                           cue->action == ArenaBotCue::Action::Jump &&
                                                           cue->startZ() > feetZ() && cue->startZ() < best)
                best = cue->startZ();
        return best;
    }
    bool shown(const std::string& path) { return session.world().find(path)->activeInHierarchy(); }

    TempDir data;
    app::GameSession session{platform::ContentDirectory::path(), {1280, 720}};
    platform::SdlBackend backend;
    app::FrameLoop loop{session, backend, app::FramePacing{kFrame, std::nullopt}};
};

struct Pixel {
    int r, g, b;
    int distance(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

TEST_F(KeyboardPlayThrough, StartJumpSlidePauseDieResultsPlayAgainQuit) {
    // start: the run is on, and the first gap lies ahead
    frames(10);
    ASSERT_TRUE(runner().live);
    const float gap = nextJumpAt();
    ASSERT_LT(gap, 400.0f) << "no gap to jump on the first blocks";

    // jump the first gap with W, a little before its edge
    ASSERT_TRUE(playUntil([&] { return feetZ() >= gap - 1.6f; }, 30.0f));
    press(SDLK_w);
    ASSERT_TRUE(playUntil([&] { return feetZ() > gap + 4.0f; }, 3.0f));
    ASSERT_TRUE(runner().live) << "the jump with W did not clear the gap at " << gap;
    ASSERT_TRUE(playUntil([&] { return runner()._charController->isGrounded(); }, 2.0f));

    // slide with S: the slide body carries the runner
    press(SDLK_s);
    ASSERT_TRUE(playUntil([&] { return !runner()._charController->enabled(); }, 0.5f)) << "S did not slide";
    ASSERT_TRUE(playUntil([&] { return runner()._charController->enabled(); }, 2.0f));

    // pause with Escape, and a second Escape resumes
    press(SDLK_ESCAPE);
    EXPECT_TRUE(shown("ArenaCanvas/PausePanel"));
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    const float before = feetZ();
    frames(30);
    EXPECT_FLOAT_EQ(feetZ(), before) << "the runner moved while paused";
    press(SDLK_SPACE);  // a gameplay key presses nothing on the pause panel
    EXPECT_TRUE(shown("ArenaCanvas/PausePanel"));
    press(SDLK_ESCAPE);
    EXPECT_FALSE(shown("ArenaCanvas/PausePanel"));
    EXPECT_EQ(platform::Time::timeScale, 1.0f);

    // die: no more keys, and the next hazard ends the run
    ASSERT_TRUE(playUntil([&] { return !runner().live; }, 90.0f)) << "the runner never died";
    frames(90);

    // read the results: the panel with its numbers, in the dump and on the screen
    EXPECT_TRUE(shown("ArenaCanvas/LosePanel"));
    const std::filesystem::path dump = data / "dead.json", shot = data / "results.png";
    std::string error;
    ASSERT_TRUE(app::writeStateDump(session, dump, error)) << error;
    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["scene"]["name"], "Arena");
    EXPECT_FALSE(state["runner"]["live"].get<bool>());
    const int record = state["registry"]["Xp_manager"]["ArenaRecord"].get<int>();
    EXPECT_GT(record, 20) << "a run past the first gap (at about 19 m) sets the first record";
    EXPECT_GT(state["registry"]["Gold_manager"]["awardGold"].get<int>(), 0);
    EXPECT_GT(state["time"].get<double>() - state["scaledTime"].get<double>(), 0.4)
        << "the pause stopped time";
    ASSERT_TRUE(backend.screenshot(shot.string(), error)) << error;
    int w = 0, h = 0, channels = 0;
    unsigned char* image = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(image, nullptr) << stbi_failure_reason();
    auto at = [&](int x, int y) {
        const unsigned char* p = image + 3 * (y * w + x);
        return Pixel{p[0], p[1], p[2]};
    };
    // the four number boxes of the results row, and the bright digits in each
    for (int box = 0; box < 4; ++box) {
        const int cx = w / 2 + static_cast<int>((box - 1.5f) * 230.0f * static_cast<float>(h) / 720.0f);
        const int cy = h / 2 - static_cast<int>(60.0f * static_cast<float>(h) / 720.0f);
        int bright = 0;
        for (int y = cy - 20; y < cy + 30; y += 2)
            for (int x = cx - 90; x < cx + 90; x += 2) bright += at(x, y).r + at(x, y).g + at(x, y).b > 450;
        EXPECT_GT(bright, 20) << "no number in results box " << box;
    }
    stbi_image_free(image);

    // play again with Enter: a new run starts
    press(SDLK_RETURN);
    frames(30);
    EXPECT_TRUE(runner().live);
    EXPECT_FALSE(shown("ArenaCanvas/LosePanel"));

    // quit: closing the window keeps the record and the first run's earnings
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frames(2);
    EXPECT_TRUE(session.quitting());
    resetRegistryToInitial();
    ASSERT_TRUE(SaveLoadManager::Load());
    EXPECT_EQ(SaveLoadManager::Load()->ArenaRecord, record);
    EXPECT_GT(Gold_manager::awardGold, 0) << "the run's gold waits for the next start";
}

}  // namespace
