/*
 * Checks that each time the runner enters the Strike volume, the boss is brought to its place and
 * plays the attack that _hand1 selects. Both values go through the same test, which also makes
 * sure the other attack is never entered.
 */
#include <gtest/gtest.h>

#include "levels/BossFixture.h"
#include "levels/Hand1and2.h"
#include "levels/HazardScene.h"
#include "platform/anim/Animator.h"

namespace {

struct HandCase {
    bool hand1;
    const char* plays;
    const char* neverPlays;
};

class HandAttack : public testing::TestWithParam<HandCase> {};

TEST_P(HandAttack, ReplaysOnEveryEntry) {
    const HandCase& c = GetParam();
    test::HazardScene h(test::bossScene({{"type", "Hand1and2"},
                                         {"_positionBoss", "BossPlace"},
                                         {"_bossZuzuze", "Boss"},
                                         {"_hand1", c.hand1}}));
    auto& boss = h.scene.component<platform::Animator>("Boss");
    for (int entry = 1; entry <= 3; ++entry) {
        // Moved away before each visit; otherwise the position reached on the first entry would
        // satisfy the check on the later ones.
        h.scene.object("Boss").transform.setPosition({0, -50, 0});
        h.visit("Player", "Strike");
        EXPECT_EQ(h.scene.object("Boss").transform.position(), glm::vec3(3, 2, 40));
        // The current state is the same after each entry, so only the count, going 1, 2, 3, shows
        // that the attack was replayed.
        EXPECT_EQ(boss.timesEntered(c.plays), entry);
        EXPECT_EQ(boss.currentState(), c.plays);
    }
    EXPECT_EQ(boss.timesEntered(c.neverPlays), 0);
}

INSTANTIATE_TEST_SUITE_P(Hand1and2, HandAttack,
                         testing::Values(HandCase{true, "Hand1(jump)", "Hand2(Tackle)"},
                                         HandCase{false, "Hand2(Tackle)", "Hand1(jump)"}),
                         [](const testing::TestParamInfo<HandCase>& info) {
                             return std::string(info.param.hand1 ? "FirstHand" : "SecondHand");
                         });

}  // namespace
