/*
 * Plays the whole Arena scene with the bot for up to two minutes and expects the runner to
 * survive. It prints the run's end state and the collected log before the check, so a failure
 * comes with its context.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/Generator.h"
#include "arena/LevelController.h"
#include "arena/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace {

struct ArenaScene : ::testing::Test {
    test::TestScene scene;
    void SetUp() override {
        ZuzuzeController::deathEvent.clear();
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
        // Matches the 0.02 s passed to each frame below, so the physics step and the frame are
        // equally long.
        platform::Time::fixedDeltaTime = 0.02f;
    }
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }
};

TEST_F(ArenaScene, BotRunsTheArena) {
    scene.loadScene("Arena");
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    auto& runner = scene.component<ZuzuzeController>("Player");
    auto& meter = scene.component<MetronomCtrl>("ArenaCanvas/Metronom");
    auto& generator = scene.component<Generator>("Generator");
    // 6000 frames make 120 s. Death ends the loop early, so the position printed next is where the
    // runner died.
    for (int i = 0; i < 50 * 120 && runner.live; ++i) scene.frame(0.02f);
    const auto p = scene.object("Player/Zuzuze").transform.position();
    std::printf("live %d metros %.1f z %.1f y %.1f level %d window %zu\n", runner.live, meter.metros, p.z,
                p.y, static_cast<int>(generator.lvlController->level), generator._dynamicsBlocks.size());
    for (const auto& line : platform::Log::lines()) std::printf("log: %s\n", line.c_str());
    EXPECT_TRUE(runner.live);
}

}  // namespace
