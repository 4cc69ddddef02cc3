// A box collider keeps its world bounds until its object moves or its centre or size changes. These cases
// read every collider's bounds first, so that each one is kept, then change the scene and check them
// against the bounds worked out from the local values; and a body lands on a floor where the floor is now.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "support/TestScene.h"

namespace {

using platform::Aabb;
using platform::BoxCollider;
using platform::GameObject;

// The block is scaled so that local and world values differ below it. Floor has its middle at (0,
// -0.5, 10) and a world size of 20 by 1 by 20, so it spans x from -10 to 10 and z from 0 to 20,
// with its top at y = 0.
constexpr const char* kScene = R"({"objects": [
    {"name": "Block", "position": [0, 0, 10], "scale": [2, 1, 2], "children": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Gate", "position": [0, 1, 4], "scale": [1, 3, 1],
         "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 0.5, 0]}]}]},
    {"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 1]}]},
    {"name": "Runner", "position": [0, 3, 10], "components": [{"type": "CharacterBody", "size": [1, 1, 1]}]}
]})";

// Works from the root down, using only local values and no kept bounds. Rotation is left out, so
// it holds only for unrotated objects. For Gate, the block gives position (0, 0, 10) and scale (2,
// 1, 2); Gate's own (0, 1, 4) then leads to (0, 1, 18) and scale (2, 3, 2), and its centre offset
// of 0.5 puts the middle at (0, 2.5, 18).
Aabb expectedBounds(const BoxCollider& c) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) chain.insert(chain.begin(), o);
    glm::vec3 position = chain.front()->transform.localPosition();
    glm::vec3 scale = chain.front()->transform.localScale();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Uses the scale of the parents alone, so it must come before the object's own scale is
        // multiplied in.
        position = position + scale * chain[i]->transform.localPosition();
        scale = scale * chain[i]->transform.localScale();
    }
    const glm::vec3 middle = position + scale * c.center();
    // Without abs, a negative scale would swap min and max on that axis.
    const glm::vec3 half = glm::abs(scale * c.size()) * 0.5f;
    return {middle - half, middle + half};
}

class BoxColliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.load(kScene);
        // The order fixes the indices, and a test takes Floor as colliders[0]. Runner lists only a
        // CharacterBody, yet the lookup must give a collider for it too, since the helpers use
        // each pointer without a null check.
        for (const char* path : {"Block/Floor", "Block/Gate", "Wall", "Runner"})
            colliders.push_back(scene.object(path).getComponent<BoxCollider>());
    }
    void readAll() {
        for (const BoxCollider* c : colliders) (void)c->worldBounds();
    }
    void expectAllPlaced(const std::string& after) {
        for (const BoxCollider* c : colliders) {
            const Aabb want = expectedBounds(*c), got = c->worldBounds();
            // The comparison is exact, so a difference in rounding between the two calculations
            // would fail as well.
            EXPECT_EQ(got.min, want.min) << c->gameObject().path() << " after " << after;
            EXPECT_EQ(got.max, want.max) << c->gameObject().path() << " after " << after;
        }
    }
    GameObject& object(const std::string& path) { return scene.object(path); }

    test::TestScene scene;
    std::vector<BoxCollider*> colliders;
};

TEST_F(BoxColliderTest, EveryBoxIsWhereItsObjectIsAfterEachChange) {
    GameObject &block = object("Block"), &gate = object("Block/Gate"), &wall = object("Wall");
    BoxCollider& floor = *colliders[0];
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in this order on one scene and build on each other: the wall's move concerns
    // the gate only because the case before put the gate under it. The first case changes nothing
    // and so compares the bounds as loaded.
    const Case cases[] = {
        {"nothing", [] {}},
        {"the block moved (the origin reset)",
         [&] {
             block.transform.setLocalPosition({0, -1, -2990});
         }},
        {"the block scaled",
         [&] {
             block.transform.setLocalScale({1, 2, 3});
         }},
        {"a box's object scaled",
         [&] {
             gate.transform.setLocalScale({2, 2, 2});
         }},
        {"a box's centre changed",
         [&] {
             floor.setCenter({0, 1, 0});
         }},
        {"a box's size changed",
         [&] {
             floor.setSize({3, 3, 3});
         }},
        {"a box moved under another object", [&] { gate.setParent(&wall); }},
        {"the new parent placed in world space",
         [&] {
             wall.transform.setPosition({-7, 2, 1});
         }},
        {"the box made a root", [&] { gate.setParent(nullptr); }},
        {"the block off, moved and on",
         [&] {
             block.setActive(false);
             // The move happens while the block is off, so bounds kept from before must not come
             // back with it.
             block.transform.translate({0, 0, 50});
             block.setActive(true);
         }},
        {"a frame of play", [&] { scene.frame(); }},
    };
    for (const Case& c : cases) {
        readAll();
        c.change();
        expectAllPlaced(c.name);
    }
}

TEST_F(BoxColliderTest, ACopyOfABlockHasItsBoxesUnderItsNewParent) {
    // Bounds are read before the copy is made, so a copy that took over the kept bounds of the
    // original would be caught below.
    readAll();
    GameObject* copy = scene.loader.instantiate(object("Block"), &object("Wall"));
    ASSERT_NE(copy, nullptr);
    const BoxCollider* floorCopy = copy->findChild("Floor")->getComponent<BoxCollider>();
    EXPECT_EQ(floorCopy->worldBounds().min, expectedBounds(*floorCopy).min);
    object("Wall").transform.setLocalPosition({0, 0, 0});
    EXPECT_EQ(floorCopy->worldBounds().min, expectedBounds(*floorCopy).min) << "the copy follows its parent";
    EXPECT_EQ(floorCopy->worldBounds().max, expectedBounds(*floorCopy).max) << "the copy follows its parent";
}

// The runner falls onto the block's floor; the block then goes down (as blocks are placed and the world
// moved back), and sideways out from under the runner: each time the runner stands on the floor where it
// is, never on where it was.
TEST_F(BoxColliderTest, ABodyLandsOnTheFloorWhereItIsNow) {
    auto& runner = scene.component<platform::CharacterBody>("Runner");
    auto fall = [&](int steps) {
        for (int i = 0; i < steps; ++i) runner.move({0, -0.25f, 0});
    };
    // Forty steps ask for 10 units down, while the runner needs only 2.5 to go from y = 3 to rest
    // at 0.5.
    fall(40);
    EXPECT_TRUE(runner.isGrounded());
    EXPECT_NEAR(runner.transform().position().y, 0.5f, 1e-4f);
    object("Block").transform.translate({0, -4, 0});
    // The floor's top is now at y = -4 and one step covers only 0.25, so the runner must be in the
    // air. The next forty steps have 3.75 left to cover and end at -3.5.
    fall(1);
    EXPECT_FALSE(runner.isGrounded()) << "the floor went down";
    fall(40);
    EXPECT_TRUE(runner.isGrounded());
    EXPECT_NEAR(runner.transform().position().y, -3.5f, 1e-4f);
    // The floor shrinks to 0.5 wide and goes to x = 100, far from the runner at x = 0. Forty free
    // steps then lead from -3.5 to about -13.5, well below the limit checked.
    object("Block").transform.setLocalScale({0.05f, 1, 0.05f});
    object("Block").transform.translate({100, 0, 0});
    fall(40);
    EXPECT_FALSE(runner.isGrounded()) << "no floor under the runner";
    EXPECT_LT(runner.transform().position().y, -8.0f);
}

}  // namespace
