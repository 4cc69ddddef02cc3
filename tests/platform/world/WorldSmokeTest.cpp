/*
 * Drops a character body onto a box floor with repeated small moves and no world frame, then
 * checks that it comes to rest grounded.
 */
#include <gtest/gtest.h>

#include "platform/physics/CharacterBody.h"
#include "support/TestScene.h"

namespace {

TEST(WorldSmoke, BodyFallsOntoSolidFloorAndIsGrounded) {
    test::TestScene scene;
    scene.load(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [10, 1, 10],
         "components": [{"type": "BoxCollider"}]},
        {"name": "Body", "position": [0, 3, 0], "components": [{"type": "CharacterBody"}]}
    ]})");
    auto& body = scene.component<platform::CharacterBody>("Body");
    // The moves add up to 10 units down from y = 3, so a body that nothing stopped would end near
    // y = -7.
    for (int i = 0; i < 100; ++i) body.move({0, -0.1f, 0});
    EXPECT_TRUE(body.isGrounded());
    EXPECT_NEAR(scene.object("Body").transform.position().y, 0.5f, 1e-3f);
}

}  // namespace
