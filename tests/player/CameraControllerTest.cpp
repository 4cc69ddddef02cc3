/*
 * Checks that the number in ghostEffectInt switches the animator's Start flag during a frame, and
 * that the animation behind that flag moves the camera back and home again.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "player/CameraController.h"
#include "support/TestScene.h"

namespace {

// The camera with the ghost effect's animation controller.
const char* const kCamera = R"({"objects": [{"name": "Cam", "components": [
    {"type": "Animator", "controller": "camera_ghost.json"},
    {"type": "CameraController", "_animator": "."}]}]})";

struct CommandCase {
    int command;
    bool startBefore;
    bool startAfter;
};

TEST(CameraController, HoldsStartOnForOneOffForThreeAndLeavesItOtherwise) {
    const CommandCase cases[] = {{1, false, true},  {3, true, false}, {0, true, true},
                                 {0, false, false}, {2, true, true},  {2, false, false}};
    for (const CommandCase& c : cases) {
        // A fresh scene per row keeps the animator state left by one command from reaching the
        // next.
        test::TestScene scene;
        scene.load(kCamera);
        scene.frame();
        auto& camera = scene.component<CameraController>("Cam");
        auto& animator = scene.component<platform::Animator>("Cam");
        EXPECT_EQ(camera.ghostEffectInt, 0);
        camera.ghostEffectInt = c.command;
        // Start is set by hand between two frames, so the next frame shows what the command does
        // to it: 2 leaves both true and false as they were.
        animator.setBool("Start", c.startBefore);
        scene.frame();
        EXPECT_EQ(animator.getBool("Start"), c.startAfter) << "command " << c.command;
    }
}

TEST(CameraController, GhostAnimationPullsTheCameraBackAndReturns) {
    test::TestScene scene;
    scene.load(kCamera);
    scene.frame();
    auto& camera = scene.component<CameraController>("Cam");
    camera.ghostEffectInt = 1;
    scene.run(0.5f);
    const glm::vec3 pulled = scene.object("Cam").transform.localPosition();
    EXPECT_LT(pulled.z, -0.5f);
    // Back means negative z here; command 3 then has half a second to bring z to 0 again.
    camera.ghostEffectInt = 3;
    scene.run(0.5f);
    EXPECT_NEAR(scene.object("Cam").transform.localPosition().z, 0.0f, 1e-4f);
}

}  // namespace
