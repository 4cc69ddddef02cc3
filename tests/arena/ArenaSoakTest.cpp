// An hour of arena played by the bot for each of several seeds, with the track's invariants checked after
// every physics step: above all, a runner that is alive is always over a block of the track.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/Generator.h"
#include "platform/physics/CharacterBody.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "support/AllocationCount.h"
#include "support/SeededArena.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kMinutes = 60;
constexpr int kWarmUpFrames = 50 * 120;
// Every block carries a "Death_Out" volume from 6 units before its start to 2 past its floor's end (which
// lies 12 past "EndBlock"), reaching 60 units below its floor: a runner within that box is over the track.
constexpr float kBehindStart = 6.0f;
constexpr float kPastEndBlock = 10.0f;
constexpr float kDepth = 60.0f;

bool finite(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The start floor spans z -10 to 52 with its own "Death_Out" volume.
constexpr float kStartFrom = -12.0f;
constexpr float kStartTo = 54.0f;

bool overTheTrack(const Generator& generator, const platform::GameObject& start, const glm::vec3& p) {
    if (start.activeInHierarchy() && p.z >= kStartFrom && p.z <= kStartTo) return true;
    for (const platform::GameObject* block : generator._dynamicsBlocks) {
        if (!block->activeInHierarchy()) continue;
        const platform::GameObject* end = block->findChild("EndBlock");
        const glm::vec3 from = block->transform.position();
        const float to = end ? end->transform.position().z + kPastEndBlock : from.z;
        if (p.z >= from.z - kBehindStart && p.z <= to && p.y >= from.y - kDepth) return true;
    }
    return false;
}

class ArenaSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ArenaSoak, AnHourOfBotPlayKeepsTheRunnerOnTheTrack) {
    test::TestScene scene;
    test::loadSeededArena(scene, GetParam());
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    auto& runner = scene.component<ZuzuzeController>("Player");
    auto& slide = scene.component<ZuzuzeSwitchControllerToPodkat>("Player/Zuzuze");
    auto& meter = scene.component<MetronomCtrl>("ArenaCanvas/Metronom");
    auto& generator = scene.component<Generator>("Generator");
    platform::GameObject& model = scene.object("Player/Zuzuze");
    const platform::GameObject& start = scene.object("Start");

    int resets = 0;
    int previousProcedure = generator.procedure;
    float lastMetres = 0.0f;
    std::size_t allocationsAfterWarmUp = 0;
    const int frames = kMinutes * 60 * 50;
    for (int frame = 0; frame < frames && runner.live; ++frame) {
        const std::size_t allocationsBefore = test::allocationCount();
        scene.frame(kFrame);
        // frames that write a log line (chain steps onto blocks 10 and 11, the world switch) included
        if (frame >= kWarmUpFrames) allocationsAfterWarmUp += test::allocationCount() - allocationsBefore;

        const glm::vec3 p = model.transform.position();
        ASSERT_TRUE(runner.live) << "the bot died at frame " << frame << ", " << meter.metros << " m";
        ASSERT_TRUE(overTheTrack(generator, start, p))
            << "alive but over no block at frame " << frame << " (" << frame * kFrame << " s), position "
            << p.x << " " << p.y << " " << p.z;
        ASSERT_NE(runner._charController->enabled(), slide._charControllerForSwitch->enabled()) << frame;
        ASSERT_LE(generator._dynamicsBlocks.size(), 3u) << frame;
        ASSERT_TRUE(finite(p)) << frame;
        ASSERT_LT(std::abs(p.z), 3300.0f) << frame;
        ASSERT_GE(meter.metros, lastMetres) << frame;
        lastMetres = meter.metros;
        if (previousProcedure == 3 && generator.procedure == 1) ++resets;
        previousProcedure = generator.procedure;
    }
    EXPECT_GE(resets, 6);
    EXPECT_EQ(allocationsAfterWarmUp, 0u);
    ZuzuzeController::deathEvent.clear();
}

// 0x5eed is the seed of a run that names none.
INSTANTIATE_TEST_SUITE_P(Seeds, ArenaSoak,
                         ::testing::Values(0x5eedu, 1u, 7u, 9u, 11u, 2026u, 31337u, 987654321u));

}  // namespace
