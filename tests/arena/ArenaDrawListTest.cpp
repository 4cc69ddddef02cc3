// The arena played by the bot through the world's move back to the origin, with the draw list built every
// frame as the game does and checked against the scene: a block or the runner drawn where it no longer is
// would show here.
#include <cstdint>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/Generator.h"
#include "platform/world/DrawListBuilder.h"
#include "player/ZuzuzeController.h"
#include "support/ExpectedBoxes.h"
#include "support/SeededArena.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr int kMostFrames = 20 * 60 * 50;
constexpr int kFramesAfterReset = 300;

class ArenaDrawList : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ArenaDrawList, EveryFrameDrawsTheTrackAndTheRunnerWhereTheyAreThroughTheOriginReset) {
    test::TestScene scene;
    test::loadSeededArena(scene, GetParam());
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    auto& runner = scene.component<ZuzuzeController>("Player");
    auto& generator = scene.component<Generator>("Generator");
    platform::DrawListBuilder drawing;

    int previousProcedure = generator.procedure;
    int resetAt = -1;
    for (int frame = 0; frame < kMostFrames && runner.live; ++frame) {
        scene.frame(kFrame);
        ASSERT_TRUE(test::boxesMatchWorld(drawing.build(scene.world, {1280, 720}), scene.world))
            << "frame " << frame;
        if (previousProcedure == 3 && generator.procedure == 1 && resetAt < 0) resetAt = frame;
        previousProcedure = generator.procedure;
        if (resetAt >= 0 && frame > resetAt + kFramesAfterReset) break;
    }
    EXPECT_TRUE(runner.live);
    EXPECT_GE(resetAt, 0) << "the run reached no origin reset";
    ZuzuzeController::deathEvent.clear();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaDrawList, ::testing::Values(0x5eedu, 7u, 2026u));

}  // namespace
