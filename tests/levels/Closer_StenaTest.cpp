/*
 * Lets the player enter the trigger volume of a wall driven by Closer_Stena and measures how the
 * wall moves. wallScene builds the gate as json and HazardScene runs it; the table varies height,
 * target and step, while the later tests pin down timing, re-entry and pause. The entry has to
 * come first, as it starts the motion; after that the wall moves on as game time passes.
 */
#include <gtest/gtest.h>

#include "levels/Closer_Stena.h"
#include "levels/HazardScene.h"

namespace {

using nlohmann::json;

// A wall under a parent at `parentY`, its own trigger volume reaching down to the track at the parent's
// height.
json wallScene(float parentY, float startLocalY, int target, float speed) {
    // With the parent at 3 and the wall at 10, reach is 13 and the centre lies 12 below the wall,
    // at world height 1, so the box of height 2 spans 0 to 2.
    const float reach = parentY + startLocalY;  // the volume sits at the track, however high the wall starts
    return json::array({{{"name", "Gate"},
                         {"position", {0, parentY, 0}},
                         {"children",
                          {{{"name", "Wall"},
                            {"position", {0, startLocalY, 10}},
                            {"components",
                             {{{"type", "BoxCollider"},
                               {"isTrigger", true},
                               {"center", {0, 1 - reach, 0}},
                               {"size", {4, 2, 2}}},
                              {{"type", "Closer_Stena"}, {"_active_pos", target}, {"speed", speed}}}}}}}}});
}

struct CloseCase {
    const char* name;
    float parentY, startLocalY;
    int target;
    float speed;
    // A world height, so the parent's is included: local 4 under a parent at 3 gives 7. The step
    // of 4 goes 10, 6, 2, since 6 is still above the limit.
    float restingWorldY;
};

// The wall stops being driven once its local height is 4 or less, so a target below that is never reached.
const CloseCase kCloses[] = {
    {"StopsAtFourShortOfItsTarget", 0, 10, 2, 0.5f, 4.0f}, {"RestsAtATargetAboveFour", 0, 10, 6, 0.5f, 6.0f},
    {"ABigStepCanReachALowTarget", 0, 10, 2, 4.0f, 2.0f},  {"TheLimitIsTheLocalHeight", 3, 10, 2, 1.0f, 7.0f},
    {"AWallStartingLowMovesOnce", 0, 2, 8, 0.5f, 2.5f},
};

class WallCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(WallCloses, ByItsSpeedEveryTenthOfASecond) {
    const CloseCase& c = GetParam();
    test::HazardScene h(wallScene(c.parentY, c.startLocalY, c.target, c.speed));
    platform::GameObject& wall = h.scene.object("Gate/Wall");
    const float start = wall.transform.position().y;
    h.visit("Player", "Gate/Wall");
    EXPECT_TRUE(h.scene.component<Closer_Stena>("Gate/Wall").yetUse);
    // the first move comes at the entry itself, then one each 0.1 s
    h.run(0.05f);
    // One move is the speed, cut to the distance left and signed towards the target: 10 to 2 at
    // 0.5 gives 9.5, 2 to 8 gives 2.5.
    EXPECT_FLOAT_EQ(wall.transform.position().y,
                    start + std::copysign(std::min(c.speed, std::abs(c.target - start)), c.target - start));
    // The longest case needs twelve moves, the last about 1.1 s after the entry, so 3 s brings
    // every wall to rest.
    h.run(3.0f);
    EXPECT_FLOAT_EQ(wall.transform.position().y, c.restingWorldY);
    EXPECT_FLOAT_EQ(wall.transform.position().x, 0.0f);
    EXPECT_FLOAT_EQ(wall.transform.position().z, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Closer_Stena, WallCloses, testing::ValuesIn(kCloses),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Closer_Stena, MovesHalfAUnitPerTenthOfASecondAndTheTwelfthStepEndsIt) {
    test::HazardScene h(wallScene(0, 10, 2, 0.5f));
    platform::GameObject& wall = h.scene.object("Gate/Wall");
    h.place("Player", {0, 0, 10});
    h.step();
    EXPECT_FLOAT_EQ(wall.transform.position().y, 9.5f);
    for (int tenth = 1; tenth <= 11; ++tenth) {
        h.run(0.1f);
        EXPECT_NEAR(wall.transform.position().y, 9.5f - 0.5f * tenth, 1e-4f)
            << "after " << tenth << " tenths";
    }
    h.run(1.0f);
    EXPECT_NEAR(wall.transform.position().y, 4.0f, 1e-4f);
}

TEST(Closer_Stena, ASecondEntryDoesNotRestartTheWall) {
    test::HazardScene h(wallScene(0, 10, 2, 0.5f));
    h.visit("Player", "Gate/Wall");
    h.run(3.0f);
    platform::GameObject& wall = h.scene.object("Gate/Wall");
    ASSERT_FLOAT_EQ(wall.transform.position().y, 4.0f);
    // A wall at or below the limit still makes its first move, so a restart here would show as
    // 3.5.
    h.visit("Player", "Gate/Wall");
    h.run(1.0f);
    EXPECT_FLOAT_EQ(wall.transform.position().y, 4.0f);
}

TEST(Closer_Stena, StandsStillWhileTheGameIsPaused) {
    test::HazardScene h(wallScene(0, 10, 2, 0.5f));
    h.visit("Player", "Gate/Wall");
    platform::Time::timeScale = 0.0f;
    const float paused = h.scene.object("Gate/Wall").transform.position().y;
    // The tenths are counted in game time, so at scale 0 no move falls due; back at 1 the wall
    // goes on to 4 without a new entry.
    h.run(1.0f);
    EXPECT_FLOAT_EQ(h.scene.object("Gate/Wall").transform.position().y, paused);
    platform::Time::timeScale = 1.0f;
    h.run(3.0f);
    EXPECT_FLOAT_EQ(h.scene.object("Gate/Wall").transform.position().y, 4.0f);
}

}  // namespace
