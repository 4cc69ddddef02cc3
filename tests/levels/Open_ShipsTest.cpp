/*
 * Exercises a trap whose two spike sets, Upper and Lower, move when the player enters its trigger
 * box. Depending on a flag, both sets spring or exactly one picked at random. The tests build the
 * trap from JSON, send the player through it and read the sets' local positions afterwards. The
 * yetUse flag links the cases: springing sets it, a set flag blocks another spring, and hiding the
 * trap clears it.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "levels/Open_Ships.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

using nlohmann::json;

// The three heights differ, so a set's y alone tells whether it sprang up, sprang down or stayed
// at rest.
constexpr float kUp = 1.5f, kRest = 0.2f, kDown = -1.0f;

// Upper starts 0.5 off in x and z, so a spring that changed only y would leave a visible offset.
json trapScene(bool upAndDown) {
    return json::array(
        {{{"name", "Trap"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            {{"type", "Open_Ships"},
             {"_go_up", "./Upper"},
             {"_go_down", "./Lower"},
             {"up", kUp},
             {"deffault", kRest},
             {"down", kDown},
             {"upAndDown", upAndDown}}}},
          {"children",
           {{{"name", "Upper"}, {"position", {0.5, kRest, 0.5}}},
            {{"name", "Lower"}, {"position", {0, kRest, 0}}}}}}});
}

glm::vec3 local(test::HazardScene& h, const char* path) {
    return h.scene.object(path).transform.localPosition();
}

TEST(Open_Ships, BothSetsSpringWithUpAndDownAndTheirSidewaysOffsetGoes) {
    test::HazardScene h(trapScene(true));
    h.visit("Player", "Trap");
    EXPECT_EQ(local(h, "Trap/Upper"), glm::vec3(0, kUp, 0));
    EXPECT_EQ(local(h, "Trap/Lower"), glm::vec3(0, kDown, 0));
    EXPECT_TRUE(h.scene.component<Open_Ships>("Trap").yetUse);
}

TEST(Open_Ships, OneSetAtRandomAboutHalfTheTimeEachAndNeverBoth) {
    for (std::uint64_t seed : {1u, 7u, 1234u}) {
        platform::Random::seed(seed);
        int upper = 0, lower = 0;
        const int loads = 200;
        for (int i = 0; i < loads; ++i) {
            test::HazardScene h(trapScene(false));
            // Seeding again after the scene is built ties the pick to this load alone: seed 7 with
            // load 3 gives 7003, whatever building the scene drew.
            platform::Random::seed(seed * 1000 + static_cast<std::uint64_t>(i));
            h.visit("Player", "Trap");
            const bool up = local(h, "Trap/Upper").y == kUp;
            const bool down = local(h, "Trap/Lower").y == kDown;
            ASSERT_NE(up, down) << "exactly one set springs (seed " << seed << ", load " << i << ")";
            (up ? upper : lower)++;
        }
        // Both counts add up to 200, so requiring more than 70 of each keeps them between 71 and
        // 129.
        EXPECT_GT(upper, loads / 2 - 30) << "seed " << seed;
        EXPECT_GT(lower, loads / 2 - 30) << "seed " << seed;
    }
}

TEST(Open_Ships, SpringsOnceWhileShown) {
    test::HazardScene h(trapScene(true));
    h.visit("Player", "Trap");
    // The trap has no height of 9, so a second spring would overwrite it and show up.
    h.scene.object("Trap/Upper").transform.setLocalPosition({0, 9, 0});
    h.visit("Player", "Trap");
    EXPECT_EQ(local(h, "Trap/Upper"), glm::vec3(0, 9, 0)) << "a second entry does nothing";
}

TEST(Open_Ships, HidingResetsBothSetsLogsAndRearmsTheTrap) {
    test::HazardScene h(trapScene(true));
    h.visit("Player", "Trap");
    platform::Log::clear();
    h.scene.object("Trap").setActive(false);
    EXPECT_EQ(platform::Log::lines(), std::vector<std::string>{"DisableShips"});
    EXPECT_EQ(local(h, "Trap/Upper"), glm::vec3(0, kRest, 0));
    EXPECT_EQ(local(h, "Trap/Lower"), glm::vec3(0, kRest, 0));
    EXPECT_FALSE(h.scene.component<Open_Ships>("Trap").yetUse);
    h.scene.object("Trap").setActive(true);
    h.visit("Player", "Trap");
    EXPECT_EQ(local(h, "Trap/Upper"), glm::vec3(0, kUp, 0));
    EXPECT_EQ(local(h, "Trap/Lower"), glm::vec3(0, kDown, 0));
}

TEST(Open_Ships, AMissingSpikeSetIsOneLineAndTheOtherStillMoves) {
    json scene = trapScene(true);
    // Index 1 is the Open_Ships component; without the key its lower set stays unassigned.
    scene[0]["components"][1].erase("_go_down");
    test::HazardScene h(scene);
    platform::Log::clear();
    h.visit("Player", "Trap");
    EXPECT_EQ(local(h, "Trap/Upper"), glm::vec3(0, kUp, 0));
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_NE(platform::Log::lines()[0].find("_go_down"), std::string::npos);
}

}  // namespace
