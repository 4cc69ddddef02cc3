// The bot keeps playing whatever the frame rate: some frames at rates above the physics step rate run no
// step, and a gesture begun and ended around such a frame must not be lost; long frames run several steps.
#include <gtest/gtest.h>

#include <random>

#include "app/GameSession.h"
#include "arena/ArenaBot.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Time.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"

namespace {

class ArenaBotFrameRate : public testing::TestWithParam<int> {};

TEST_P(ArenaBotFrameRate, TwoMinutesOfArenaWithoutADeath) {
    platform::Time::reset();
    resetRegistryToInitial();
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.setAutoplay(true);
    session.start("Arena");
    const int fps = GetParam();
    for (int frame = 0; frame < 120 * fps; ++frame) session.frame(1.0f / static_cast<float>(fps));
    ZuzuzeController* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->live) << "the bot died at " << fps << " frames per second";
}

INSTANTIATE_TEST_SUITE_P(Rates, ArenaBotFrameRate, testing::Values(30, 50, 60, 144, 300, 600),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "fps";
                         });

}  // namespace

// A window's frame times vary from frame to frame, with the odd long frame when the desktop is busy.
class ArenaBotVaryingFrames : public testing::TestWithParam<unsigned> {};

TEST_P(ArenaBotVaryingFrames, TwoMinutesOfArenaWithoutADeath) {
    platform::Time::reset();
    resetRegistryToInitial();
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.setAutoplay(true);
    session.start("Arena");
    std::mt19937 random(GetParam());
    // without vsync a window draws a frame every millisecond or two; with it, 7 to 35 ms
    std::uniform_real_distribution<float> fast(0.0005f, 0.003f);
    std::uniform_real_distribution<float> steady(0.007f, 0.035f);
    std::uniform_int_distribution<int> kind(0, 199);
    ZuzuzeController* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
    ASSERT_NE(runner, nullptr);
    while (session.elapsed() < 120.0 && runner->live) {
        const int k = kind(random);
        session.frame(k == 0 ? 0.12f : k < 100 ? fast(random) : steady(random));
    }
    EXPECT_TRUE(runner->live) << "the bot died after " << session.elapsed() << " s";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaBotVaryingFrames, testing::Values(1u, 2u, 3u, 4u));
