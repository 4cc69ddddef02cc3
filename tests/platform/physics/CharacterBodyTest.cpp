/*
 * Checks how a character body moves among solid boxes: where it lands, slides, climbs or stops,
 * and which contacts it reports. A helper builds a JSON scene from a floor, the blocks of the case
 * and a 1 m body. The tests then call move() in equal steps and compare the body's centre with the
 * place where the faces meet, half a metre from the surface. Contact flags are read after a move
 * and speak of that move, except on a disabled body, which keeps its old ones.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/physics/CharacterBody.h"
#include "support/TestScene.h"

namespace {

using glm::vec3;

// A 1 m cube body standing on a floor whose top is at y = 0, with blocks placed by each case.
nlohmann::json sceneWith(const nlohmann::json& blocks, vec3 bodyAt) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Floor"},
                       {"position", {0, -0.5, 0}},
                       {"scale", {100, 1, 100}},
                       {"components", {{{"type", "BoxCollider"}}}}});
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        nlohmann::json block = blocks[i];
        // Blocks are numbered in list order, so a test can find the first one as "Block0".
        block["name"] = "Block" + std::to_string(i);
        // The outer braces make an array holding one object. With one pair fewer, the string and
        // its value would be read as the object itself and not as a list of components.
        block["components"] = {{{"type", "BoxCollider"}}};
        objects.push_back(block);
    }
    objects.push_back(
        {{"name", "Body"},
         {"position", {bodyAt.x, bodyAt.y, bodyAt.z}},
         {"components", {{{"type", "CharacterBody"}, {"size", {1, 1, 1}}, {"stepOffset", 0.3}}}}});
    return {{"objects", objects}};
}

// Positions are those of the body's centre, and the flags are those after the last step. A case
// that ends against a wall therefore needs enough steps to be still pushing at the end:
// StopsAtAWall asks for 10 units where 4.5 are free.
struct MoveCase {
    const char* name;
    nlohmann::json blocks;  // {"position", "scale"} of solid boxes
    vec3 start;
    vec3 perStep;
    int steps;
    vec3 expectedEnd;
    bool grounded;
    bool hitSides;
};

class CharacterBodyMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CharacterBodyMoveTest, EndsWhereTheSolidsLetIt) {
    const MoveCase& c = GetParam();
    test::TestScene scene;
    scene.loadJson(sceneWith(c.blocks, c.start));
    auto& body = scene.component<platform::CharacterBody>("Body");
    for (int i = 0; i < c.steps; ++i) body.move(c.perStep);
    const vec3 end = scene.object("Body").transform.position();
    EXPECT_NEAR(end.x, c.expectedEnd.x, 1e-3f);
    EXPECT_NEAR(end.y, c.expectedEnd.y, 1e-3f);
    EXPECT_NEAR(end.z, c.expectedEnd.z, 1e-3f);
    EXPECT_EQ(body.isGrounded(), c.grounded);
    EXPECT_EQ(body.hitSides(), c.hitSides);
}

using nlohmann::json;
const json kNoBlocks = json::array();
// a wall 1 m thick across the track, its near face at z = 5, 3 m high
const json kWall = json::array({{{"position", {0, 1.5, 5.5}}, {"scale", {10, 3, 1}}}});
// The top is at 0.1 + 0.1 = 0.2, below the step offset of 0.3, so the body climbs it and its
// centre ends at 0.7.
const json kLowLedge = json::array({{{"position", {0, 0.1, 6}}, {"scale", {10, 0.2, 2}}}});
// The top is at 0.5, above the step offset, so its near face at z = 5 stops the body's centre at
// 4.5.
const json kHighLedge = json::array({{{"position", {0, 0.25, 6}}, {"scale", {10, 0.5, 2}}}});
// The near face is at x = 1.5, which stops the body's centre at x = 1.
const json kSideWall = json::array({{{"position", {2, 1.5, 0}}, {"scale", {1, 3, 100}}}});
// The underside is at y = 3, so the centre of a rising body stops at 2.5.
const json kCeiling = json::array({{{"position", {0, 3.5, 0}}, {"scale", {10, 1, 10}}}});

// The small downward part of the walking steps presses the body onto the ground, so it has a
// contact to report as grounded. In SlidesAlongAWall the ten steps ask for 3 units in x, cut to 1,
// while the full 5 in z go through: a blocked axis must not hold back the other. In
// FallsFastAndLands a step of 2.5 is longer than the floor is thick and must still end on top.
INSTANTIATE_TEST_SUITE_P(
    Moves, CharacterBodyMoveTest,
    ::testing::Values(
        MoveCase{"FallsAndLands", kNoBlocks, {0, 3, 0}, {0, -0.1f, 0}, 40, {0, 0.5f, 0}, true, false},
        MoveCase{"FallsFastAndLands", kNoBlocks, {0, 30, 0}, {0, -2.5f, 0}, 20, {0, 0.5f, 0}, true, false},
        MoveCase{"StillInTheAir", kNoBlocks, {0, 3, 0}, {0, -0.1f, 0}, 5, {0, 2.5f, 0}, false, false},
        MoveCase{"StopsAtAWall", kWall, {0, 0.5f, 0}, {0, -0.05f, 0.5f}, 20, {0, 0.5f, 4.5f}, true, true},
        MoveCase{"SlidesAlongAWall",
                 kSideWall,
                 {0, 0.5f, 0},
                 {0.3f, -0.05f, 0.5f},
                 10,
                 {1.0f, 0.5f, 5.0f},
                 true,
                 true},
        MoveCase{"ClimbsALedgeBelowTheStepOffset",
                 kLowLedge,
                 {0, 0.5f, 0},
                 {0, -0.05f, 0.5f},
                 12,
                 {0, 0.7f, 6.0f},
                 true,
                 false},
        MoveCase{"StopsAtALedgeAboveTheStepOffset",
                 kHighLedge,
                 {0, 0.5f, 0},
                 {0, -0.05f, 0.5f},
                 12,
                 {0, 0.5f, 4.5f},
                 true,
                 true},
        MoveCase{
            "JumpStopsUnderACeiling", kCeiling, {0, 0.5f, 0}, {0, 0.4f, 0}, 10, {0, 2.5f, 0}, false, false}),
    [](const auto& info) { return info.param.name; });

TEST(CharacterBodyTest, NoTunnellingThroughOneMetreBlocksAtRunningSpeed) {
    // the runner moves about 0.5 per step; whatever the phase of its steps, it never ends up past a block
    for (int phase = 0; phase < 10; ++phase) {
        test::TestScene scene;
        // Moving the start back by 0 to 0.45 changes the point within a step of 0.55 at which the
        // wall is met. Forty steps ask for 22 units, so a body that got through would end far
        // beyond the wall.
        scene.loadJson(sceneWith(kWall, {0, 0.5f, -0.05f * static_cast<float>(phase)}));
        auto& body = scene.component<platform::CharacterBody>("Body");
        for (int i = 0; i < 40; ++i) body.move({0, -0.05f, 0.55f});
        EXPECT_NEAR(scene.object("Body").transform.position().z, 4.5f, 1e-3f) << "phase " << phase;
    }
}

TEST(CharacterBodyTest, HitAboveIsReportedOnTheStepThatTouchesTheCeiling) {
    test::TestScene scene;
    scene.loadJson(sceneWith(kCeiling, {0, 0.5f, 0}));
    auto& body = scene.component<platform::CharacterBody>("Body");
    // Four steps lift the centre from 0.5 to 2.1, still 0.4 below its highest place. The fifth
    // fits exactly, so touching must count as a hit even though hardly anything is cut off.
    for (int i = 0; i < 4; ++i) body.move({0, 0.4f, 0});
    EXPECT_FALSE(body.hitAbove());
    const vec3 moved = body.move({0, 0.4f, 0});  // from 2.1 to the ceiling at 2.5
    EXPECT_TRUE(body.hitAbove());
    EXPECT_NEAR(moved.y, 0.4f, 1e-3f);
    // The value returned is the distance really moved, not the one asked for, so it is about 0
    // once the body is against the ceiling.
    EXPECT_NEAR(body.move({0, 0.4f, 0}).y, 0.0f, 1e-4f);
}

TEST(CharacterBodyTest, DisabledBodyDoesNotMoveAndKeepsItsGroundedFlag) {
    test::TestScene scene;
    scene.loadJson(sceneWith(kNoBlocks, {0, 0.5f, 0}));
    auto& body = scene.component<platform::CharacterBody>("Body");
    body.move({0, -0.1f, 0});
    ASSERT_TRUE(body.isGrounded());
    body.setEnabled(false);
    // A disabled body returns zero and leaves its flags as they were, neither clearing nor
    // updating them. The second half of the test repeats this with the flag at false.
    EXPECT_EQ(body.move({0, 1.0f, 3.0f}), vec3(0.0f));
    EXPECT_TRUE(body.isGrounded());
    EXPECT_EQ(scene.object("Body").transform.position(), vec3(0, 0.5f, 0));

    body.setEnabled(true);
    body.move({0, 1.0f, 0});
    EXPECT_FALSE(body.isGrounded());
    body.setEnabled(false);
    EXPECT_FALSE(body.isGrounded());
}

TEST(CharacterBodyTest, DisabledSolidsAndTriggersDoNotBlock) {
    test::TestScene scene;
    json blocks = kWall;
    scene.loadJson(sceneWith(blocks, {0, 0.5f, 0}));
    // The wall becomes a trigger after the load, so the flag has to take effect on a live
    // collider. Twenty steps of 0.5 then reach z = 10, straight through the wall between 5 and 6.
    scene.object("Block0").getComponent<platform::BoxCollider>()->isTrigger = true;
    auto& body = scene.component<platform::CharacterBody>("Body");
    for (int i = 0; i < 20; ++i) body.move({0, -0.05f, 0.5f});
    EXPECT_NEAR(scene.object("Body").transform.position().z, 10.0f, 1e-3f);

    scene.object("Floor").setActive(false);
    body.move({0, -0.5f, 0});
    EXPECT_FALSE(body.isGrounded());
}

TEST(CharacterBodyTest, BodyUnderAScaledParentMovesInWorldUnits) {
    test::TestScene scene;
    scene.load(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [100, 1, 100], "components": [{"type": "BoxCollider"}]},
        {"name": "Root", "position": [0, 0, 10], "scale": [2, 2, 2],
         "children": [{"name": "Model", "position": [0, 1, 0],
                       "components": [{"type": "CharacterBody", "size": [0.5, 0.5, 0.5]}]}]}
    ]})");
    auto& body = scene.component<platform::CharacterBody>("Root/Model");
    // The parent's scale applies to the body's position and size but not to the move. Model starts
    // at world (0, 2, 10), so a move of 1 in z must end at 11, not 12, and the fall of 3 is cut
    // short by the floor.
    body.move({0, -3.0f, 1.0f});
    EXPECT_TRUE(body.isGrounded());
    const vec3 p = scene.object("Root/Model").transform.position();
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);  // a 1 m box (0.5 scaled by 2) resting on y = 0
    EXPECT_NEAR(p.z, 11.0f, 1e-4f);
}

}  // namespace
