// The player's "reduce motion": the bot plays the first level with it off and on. Off, the view rises with
// every jump and the ghost effect pulls the camera back; on, the view keeps the ground's height through
// jumps and the camera stays at its rig, while the run itself is the same. The shades that come up at a
// death or a pause rise gently instead of at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "arena/ArenaBot.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/PlaySettings.h"
#include "platform/ui/Image.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/TestScene.h"

namespace {

struct Motion {
    float viewRiseInJumps = 0.0f;  // how far the rig rose above its height at take-off
    int framesPulledBack = 0;      // the camera away from its rig (the ghost effect's pull)
    int jumps = 0;
    bool alive = false;
    float runnerZ = 0.0f;
};

Motion playLevel1(bool reduceMotion) {
    platform::PlaySettings::current().reduceMotion = reduceMotion;
    resetRegistryToInitial();
    test::TestScene scene;
    scene.loadScene("DawnColonnade");
    ArenaBot::switchOnIn(scene.world);
    const auto& runner = scene.component<ZuzuzeController>("Player");
    const platform::GameObject& rig = scene.object("CameraRig");
    const platform::GameObject& camera = scene.object("CameraRig/Camera");
    Motion m;
    float takeOff = 0.0f;
    bool airborne = false;
    for (int frame = 0; frame < 40 * 60 && runner.live; ++frame) {
        scene.frame(1.0f / 60.0f);
        const bool inAir = !runner._charController->isGrounded() && runner._charController->enabled();
        if (inAir && !airborne) {
            takeOff = rig.transform.position().y;
            ++m.jumps;
        }
        airborne = inAir;
        if (inAir) m.viewRiseInJumps = std::max(m.viewRiseInJumps, rig.transform.position().y - takeOff);
        if (glm::length(camera.transform.localPosition()) > 1e-4f) ++m.framesPulledBack;
    }
    m.alive = runner.live;
    m.runnerZ = scene.object("Player/Zuzuze").transform.position().z;
    platform::PlaySettings::current() = {};
    return m;
}

TEST(ReduceMotionTest, TheViewKeepsStillThroughJumpsAndTheGhostEffectWhileTheRunIsTheSame) {
    const Motion moving = playLevel1(false);
    const Motion still = playLevel1(true);
    ASSERT_GE(moving.jumps, 3);
    EXPECT_GT(moving.viewRiseInJumps, 0.3f) << "without it the view follows a jump";
    EXPECT_GT(moving.framesPulledBack, 10) << "and the ghost effect pulls the camera back";
    EXPECT_LT(still.viewRiseInJumps, 0.01f);
    EXPECT_EQ(still.framesPulledBack, 0);
    EXPECT_EQ(still.jumps, moving.jumps) << "the run is the same";
    EXPECT_EQ(still.alive, moving.alive);
    EXPECT_FLOAT_EQ(still.runnerZ, moving.runnerZ);
}

TEST(ReduceMotionTest, AShadeComesInGentlyInsteadOfAtOnce) {
    struct Case {
        bool reduceMotion;
        float alphaAtOnce;  // in the frame it is shown, as a share of its own
        float alphaAfterHalfASecond;
    } cases[] = {{false, 1.0f, 1.0f}, {true, 0.0f, 0.5f / 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduceMotion);
        platform::PlaySettings::current().reduceMotion = c.reduceMotion;
        test::TestScene scene;
        scene.load(R"({"objects": [{"name": "Shade", "active": false, "components": [
            {"type": "Image", "color": [0, 0, 0, 0.5]}, {"type": "GentleFade", "seconds": 0.8}]}]})");
        scene.frame();
        platform::GameObject& shade = scene.object("Shade");
        const auto& image = *shade.getComponent<platform::Image>();
        shade.setActive(true);
        EXPECT_FLOAT_EQ(image.color.a, 0.5f * c.alphaAtOnce);
        for (int i = 0; i < 30; ++i) scene.frame(1.0f / 60.0f);
        EXPECT_NEAR(image.color.a, 0.5f * c.alphaAfterHalfASecond, 0.01f);
        for (int i = 0; i < 60; ++i) scene.frame(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(image.color.a, 0.5f) << "its own alpha in the end";
        shade.setActive(false);
        shade.setActive(true);
        EXPECT_FLOAT_EQ(image.color.a, 0.5f * c.alphaAtOnce) << "and again the next time";
    }
    platform::PlaySettings::current() = {};
}

}  // namespace
