/*
 * Tests a boss strike set off by entering a trigger: the boss is moved to its place, and the boss
 * and the bridge block each play an animation. The first test counts animation entries and log
 * lines to show that the strike happens once. The second removes the boss's components and expects
 * the rest of the strike to go on.
 */
#include <gtest/gtest.h>

#include "levels/BossFixture.h"
#include "levels/HazardScene.h"
#include "levels/Tail.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace {

nlohmann::json tail() {
    return {{"type", "Tail"}, {"_positionBoss", "BossPlace"}, {"_bossZuzuze", "Boss"}, {"_block", "Bridge"}};
}

TEST(Tail, StrikesOnceMovingTheBossAndPlayingBothAnimations) {
    test::HazardScene h(test::bossScene(tail()));
    platform::Log::clear();
    h.visit("Player", "Strike");
    auto& boss = h.scene.component<platform::Animator>("Boss");
    auto& bridge = h.scene.component<platform::Animator>("Bridge");
    EXPECT_EQ(platform::Log::lines(), (std::vector<std::string>{"InCollider2", "InCollider"}));
    EXPECT_EQ(h.scene.object("Boss").transform.position(), glm::vec3(3, 2, 40));
    EXPECT_EQ(boss.timesEntered("Tail"), 1);
    EXPECT_EQ(bridge.timesEntered("Block_animation"), 1);
    EXPECT_TRUE(h.scene.component<Tail>("Strike").yetUse);

    // Moves the boss off its strike position, so a second strike would visibly bring it back.
    h.scene.object("Boss").transform.setPosition({0, -50, 0});
    h.visit("Player", "Strike");
    EXPECT_EQ(platform::Log::lines().size(), 2u) << "a second entry does nothing";
    EXPECT_EQ(boss.timesEntered("Tail"), 1);
    EXPECT_EQ(h.scene.object("Boss").transform.position(), glm::vec3(0, -50, 0));
}

TEST(Tail, ABossWithoutAnimationControllerIsOneLineAndTheStrikeStillMovesIt) {
    nlohmann::json scene = test::bossScene(tail());
    // Object 0 is the boss; with no components left it has no Animator to find.
    scene[0]["components"] = nlohmann::json::array();
    test::HazardScene h(scene);
    // Read before any visit, so the one line comes from loading the scene and not from the strike.
    const auto& start = platform::Log::lines();
    ASSERT_EQ(start.size(), 1u);
    EXPECT_NE(start[0].find("_bossZuzuze"), std::string::npos) << start[0];
    h.visit("Player", "Strike");
    EXPECT_EQ(h.scene.object("Boss").transform.position(), glm::vec3(3, 2, 40));
    EXPECT_EQ(h.scene.component<platform::Animator>("Bridge").timesEntered("Block_animation"), 1);
}

}  // namespace
