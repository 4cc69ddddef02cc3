// Each story level and the training played by the bot, with the draw list built every frame as the game
// does and checked against the scene: the blocks shown one by one as the runner reaches them, the hazards'
// moving parts and the pickups must be drawn where they are.
#include <string>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "platform/world/DrawListBuilder.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/ExpectedBoxes.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 0.02f;
constexpr int kFrames = 90 * 50;

class LevelDrawList : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelDrawList, EveryFrameDrawsTheLevelWhereItIs) {
    ZuzuzeController::deathEvent.clear();
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    test::TestScene scene;
    scene.loadScene(GetParam());
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    platform::DrawListBuilder drawing;
    for (int frame = 0; frame < kFrames; ++frame) {
        scene.frame(kFrame);
        ASSERT_TRUE(test::boxesMatchWorld(drawing.build(scene.world, {1280, 720}), scene.world))
            << "frame " << frame;
    }
    ZuzuzeController::deathEvent.clear();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDrawList,
                         ::testing::Values("DawnColonnade", "CrystalHollow", "LanternRoad", "SunkenCliffs",
                                           "EmberSpire", "Training"));

}  // namespace
