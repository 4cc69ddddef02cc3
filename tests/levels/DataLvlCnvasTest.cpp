/*
 * Loads the level-card prefab and checks that the gold and experience awards rise strictly from
 * Level1 to Level5, and that the Training card awards some gold.
 */
#include "levels/DataLvlCnvas.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

// The level cards are kept across scenes: every story scene names "LevelData/LevelN".
TEST(DataLvlCnvasTest, LevelCardsAwardMoreAsTheLevelsGetHarder) {
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "LevelData", "prefab": "data/LevelData.json"}]})");
    ASSERT_TRUE(scene.world.find("LevelData")->keepAlive);
    // Starting from zero makes the first pass demand a positive award from Level1 as well.
    int lastGold = 0, lastXp = 0;
    for (int level = 1; level <= 5; ++level) {
        const auto& card = scene.component<DataLvlCnvas>("LevelData/Level" + std::to_string(level));
        EXPECT_GT(card.goldAward, lastGold) << "level " << level;
        EXPECT_GT(card.experienceAward, lastXp) << "level " << level;
        lastGold = card.goldAward;
        lastXp = card.experienceAward;
    }
    EXPECT_GT(scene.component<DataLvlCnvas>("LevelData/Training").goldAward, 0);
}

}  // namespace
