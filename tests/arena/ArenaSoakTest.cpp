// Thirty minutes of arena played by the bot, with the track's invariants checked after every physics step.
#include <cmath>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/Generator.h"
#include "arena/MetronomCtrl.h"
#include "platform/physics/CharacterBody.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/AllocationCount.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kMinutes = 30;
constexpr int kWarmUpFrames = 50 * 120;

bool finite(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST(ArenaSoak, ThirtyMinutesOfBotPlayKeepTheTrackSound) {
    ZuzuzeController::deathEvent.clear();
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    test::TestScene scene;
    scene.loadScene("Arena");
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    auto& runner = scene.component<ZuzuzeController>("Player");
    auto& slide = scene.component<ZuzuzeSwitchControllerToPodkat>("Player/Zuzuze");
    auto& meter = scene.component<MetronomCtrl>("ArenaCanvas/Metronom");
    auto& generator = scene.component<Generator>("Generator");
    platform::GameObject& model = scene.object("Player/Zuzuze");

    int resets = 0;
    int previousProcedure = generator.procedure;
    float lastMetres = 0.0f;
    std::size_t allocationsInQuietFrames = 0;
    const int frames = kMinutes * 60 * 50;
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t logBefore = platform::Log::lines().size();
        const std::size_t allocationsBefore = test::allocationCount();
        scene.frame(kFrame);
        if (frame >= kWarmUpFrames && platform::Log::lines().size() == logBefore)
            allocationsInQuietFrames += test::allocationCount() - allocationsBefore;

        ASSERT_TRUE(runner.live) << "the bot died at frame " << frame << ", " << meter.metros << " m";
        ASSERT_NE(runner._charController->enabled(), slide._charControllerForSwitch->enabled()) << frame;
        ASSERT_LE(generator._dynamicsBlocks.size(), 3u) << frame;
        const glm::vec3 p = model.transform.position();
        ASSERT_TRUE(finite(p)) << frame;
        ASSERT_LT(std::abs(p.z), 3200.0f) << frame;
        ASSERT_LT(std::abs(p.y), 2000.0f) << frame;
        ASSERT_GE(meter.metros, lastMetres) << frame;
        lastMetres = meter.metros;
        if (previousProcedure == 3 && generator.procedure == 1) ++resets;
        previousProcedure = generator.procedure;
    }
    EXPECT_GE(resets, 3);
    EXPECT_EQ(allocationsInQuietFrames, 0u);
    ZuzuzeController::deathEvent.clear();
}

}  // namespace
