/*
 * Checks how the music follows the level: a rise fades the volume out in steps, swaps the clip
 * while muted and fades back in. A small scene holds one source with the easy clip, two more that
 * supply the other clips, and a level and a runner whose fields the tests set by hand. Frames of
 * 0.02 s then drive the fades, which are followed through the source's volume, mute flag and clip
 * and through the lines written to the log.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "arena/ChangeMusic.h"
#include "arena/LevelController.h"
#include "platform/audio/AudioSource.h"
#include "player/ZuzuzeController.h"
#include "support/TestScene.h"

namespace {

using Level = LevelController::eLevels;

struct Music : ::testing::Test {
    test::TestScene scene;
    platform::AudioSource* music = nullptr;
    LevelController* level = nullptr;
    ZuzuzeController* runner = nullptr;

    void SetUp() override {
        ZuzuzeController::deathEvent.clear();
        scene.load(R"({"objects": [
          {"name": "Runner", "components": [{"type": "ZuzuzeController"}]},
          {"name": "Gen", "components": [{"type": "LevelController"}]},
          {"name": "Medium", "components": [{"type": "AudioSource", "clip": "music_medium.wav"}]},
          {"name": "Hard", "components": [{"type": "AudioSource", "clip": "music_hard.wav"}]},
          {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "music_easy.wav", "volume": 0.8, "playOnAwake": true},
            {"type": "ChangeMusic", "lvlCtrl": "Gen", "clips": ["Medium", "Hard"], "player": "Runner"}]}]})");
        runner = &scene.component<ZuzuzeController>("Runner");
        // Disabled before the first frame: this object carries nothing but the controller, and the
        // tests need just its live flag.
        runner->setEnabled(false);
        music = &scene.component<platform::AudioSource>("Music");
        level = &scene.component<LevelController>("Gen");
        scene.frame(0.02f);
    }
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }

    // Compares whole lines, so a longer line that merely contains the text is not counted.
    long count(const char* line) const {
        const auto& lines = platform::Log::lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // Rounds to whole frames: 0.75 s is 37.5 frames and runs as 38, or 0.76 s.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) scene.frame(0.02f);
    }
};

TEST_F(Music, EachLevelRiseFadesOutSwitchesTheClipAndFadesBackIn) {
    struct Case {
        Level level;
        const char* clip;
    } cases[] = {{Level::Medium, "music_medium.wav"}, {Level::Hard, "music_hard.wav"}};
    // The order matters: the level goes up from one row to the next, and the second fade starts
    // from the volume the first one restored.
    for (const Case& c : cases) {
        platform::Log::clear();
        level->level = c.level;
        scene.frame(0.02f);
        const double started = platform::Time::time;
        EXPECT_EQ(count("startMute"), 1);
        // The first step, from 0.8 to 0.6, falls in the same frame that notices the new level.
        EXPECT_FLOAT_EQ(music->volume, 0.6f);
        // four steps of 0.2 s each, resumed at the first frame after each wait
        for (int frame = 0; frame < 50 && !music->mute; ++frame) scene.frame(0.02f);
        // Each of the four waits may end up to one frame late, so the bound is 0.8 + 0.08 = 0.88
        // s, with a little room for rounding.
        EXPECT_LE(platform::Time::time - started, 0.8 + 4 * 0.02 + 1e-6);
        EXPECT_EQ(music->volume, 0.0f);
        EXPECT_TRUE(music->mute);
        EXPECT_EQ(music->clip, c.clip);
        EXPECT_TRUE(music->isPlaying());
        scene.frame(0.02f);
        EXPECT_EQ(count("startUnMute"), 1);
        EXPECT_FALSE(music->mute);
        const float climb[] = {0.2f, 0.4f, 0.6f, 0.8f};
        for (float expected : climb) {
            EXPECT_NEAR(music->volume, expected, 1e-5f);
            seconds(0.75f);
        }
        // The climb above allows 1e-5, but the final volume must be exact, so repeated fades do
        // not drift.
        EXPECT_EQ(music->volume, 0.8f);
        // Still one line each: staying on the same level starts no second fade.
        EXPECT_EQ(count("startMute"), 1);
        EXPECT_EQ(count("startUnMute"), 1);
    }
}

TEST_F(Music, ADeadRunnerKeepsTheMusicMutedAndItsClip) {
    // The level is left alone here, so the fade-out comes from the death alone, and no new clip is
    // chosen.
    runner->live = false;
    seconds(1.5f);
    EXPECT_TRUE(music->mute);
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_EQ(music->clip, "music_easy.wav");
    EXPECT_EQ(count("startUnMute"), 0);
}

TEST_F(Music, FadesStopWhileTimeIsFrozen) {
    level->level = Level::Medium;
    scene.frame(0.02f);
    platform::Time::timeScale = 0.0f;
    seconds(2.0f);
    // Only the immediate first step has happened. The next one waits on scaled time, which stands
    // still during these 100 frames.
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
}

}  // namespace
