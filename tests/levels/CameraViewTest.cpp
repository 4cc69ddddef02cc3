// What the player sees while the bot plays every story level, the training and the arena: the camera's
// eye is never inside a drawn box. Inside one the box's faces turn away and vanish, and whatever lies
// behind them (a cave roof's glow strip, a gate's beam) covers the runner or the screen.
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>

#include "arena/ArenaBot.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Presentation.h"
#include "platform/world/DrawListBuilder.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/TestScene.h"

namespace {

struct ViewCase {
    const char* scene;
    float seconds;
};

// The near clip plane is 0.1: closer than that to a face, the face is cut away as well.
bool eyeInside(const platform::BoxInstance& box, const glm::vec3& eye) {
    const glm::vec3 middle{box.model[3]};
    const glm::vec3 half = glm::vec3{box.model[0].x, box.model[1].y, box.model[2].z} * 0.5f + 0.1f;
    return glm::all(glm::lessThan(glm::abs(eye - middle), half));
}

class CameraView : public testing::TestWithParam<ViewCase> {};

TEST_P(CameraView, TheEyeIsNeverInsideADrawnBox) {
    resetRegistryToInitial();
    test::TestScene scene;
    scene.loadScene(GetParam().scene);
    ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
    const auto& runner = scene.component<ZuzuzeController>("Player");
    platform::DrawListBuilder drawing;
    int insideFrames = 0;
    const int frames = static_cast<int>(GetParam().seconds * 60.0f);
    int frame = 0;
    for (; frame < frames && runner.live; ++frame) {
        scene.frame(1.0f / 60.0f);
        const platform::DrawList& list = drawing.build(scene.world, {1280.0f, 720.0f});
        // the boxes come in the order of the switched-on renderers
        std::size_t index = 0;
        for (const platform::MeshRenderer* renderer : scene.world.presentation().renderers()) {
            if (!renderer->isActiveAndEnabled()) continue;
            const platform::BoxInstance& box = list.boxes[index++];
            if (!eyeInside(box, list.camera.position)) continue;
            if (++insideFrames <= 3)
                ADD_FAILURE() << GetParam().scene << ": at " << frame / 60.0f << " s the eye at z "
                              << list.camera.position.z << ", y " << list.camera.position.y << " is inside "
                              << renderer->gameObject().path() << ", centred at z " << box.model[3].z
                              << ", y " << box.model[3].y;
            break;
        }
    }
    EXPECT_EQ(insideFrames, 0) << "frames with the eye inside a box";
    EXPECT_TRUE(runner.live) << "the bot fell at " << frame / 60.0f << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, CameraView,
                         testing::Values(ViewCase{"DawnColonnade", 150}, ViewCase{"CrystalHollow", 150},
                                         ViewCase{"LanternRoad", 160}, ViewCase{"SunkenCliffs", 170},
                                         ViewCase{"EmberSpire", 200}, ViewCase{"Training", 60},
                                         ViewCase{"Arena", 120}),
                         [](const testing::TestParamInfo<ViewCase>& info) { return info.param.scene; });

}  // namespace
