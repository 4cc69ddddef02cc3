// The camera never looks from under the track: not while the runner falls out of it, not after it died.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/RunnerObjects.h"
#include "support/TestScene.h"

namespace {

using json = nlohmann::json;

struct FallCase {
    const char* name;
    float speed;
    float jumpAt;  // seconds; a jump into the gap falls from higher up; negative for none
};

// Builds a straight track with a hole. Taking the colliders as unit boxes, Floor covers z -10 to
// 20 and Far z 30 to 60, both with their top at y 0; DeathOut lies below, from y -60 to -14, so
// the runner dies some way into the fall.
json fallScene(const FallCase& c) {
    // A null tag leaves the key out of the object instead of writing it as null.
    auto volume = [](const char* name, const char* tag, json position, json scale, bool trigger) {
        json collider = {{"type", "BoxCollider"}};
        if (trigger) collider["isTrigger"] = true;
        json o = {{"name", name},
                  {"position", position},
                  {"scale", scale},
                  {"components", json::array({collider})}};
        if (tag) o["tag"] = tag;
        return o;
    };
    json objects = test::runnerObjects({.controller = {{"_defaultSpeed", c.speed}, {"_forceSpeed", c.speed}},
                                        .cameraFollow = {{"runner", "Player"}}});
    objects.push_back(volume("Floor", nullptr, {0, -2, 5}, {4, 4, 30}, false));
    objects.push_back(volume("Far", nullptr, {0, -2, 45}, {4, 4, 30}, false));
    objects.push_back(volume("DeathOut", "Death_Out", {0, -37, 20}, {6, 46, 80}, true));
    return {{"objects", objects}};
}

class CameraOnAFall : public testing::TestWithParam<FallCase> {};

TEST_P(CameraOnAFall, StaysAboveTheTrack) {
    const FallCase& c = GetParam();
    // Time and the registry are global, so both are put back before the scene is loaded and cannot
    // carry over an earlier test's state.
    platform::Time::reset();
    resetRegistryToInitial();
    test::TestScene scene;
    scene.loadJson(fallScene(c));
    ZuzuzeController& runner = scene.component<ZuzuzeController>("Player");
    platform::GameObject& camera = scene.object("CameraRig");
    float deadFor = 0.0f;
    // Runs at most 12 seconds of game time in steps of 1/60, but stops once the runner has been
    // dead for 3; the camera is checked after each frame, so the time after death is covered too.
    for (float t = 0.0f; t < 12.0f && deadFor < 3.0f; t += 1.0f / 60.0f) {
        if (c.jumpAt >= 0.0f && t >= c.jumpAt && t < c.jumpAt + 0.02f) runner._moveDirection.y = 0.4f;
        scene.frame(1.0f / 60.0f);
        if (!runner.live) deadFor += 1.0f / 60.0f;
        ASSERT_GT(camera.transform.position().y, 0.5f)
            << "the camera went under the track top at " << t << " s";
    }
    // Without a fall the camera check would prove nothing, so the death itself is required.
    EXPECT_FALSE(runner.live) << "the runner was to fall into the gap";
}

INSTANTIATE_TEST_SUITE_P(CameraFollow, CameraOnAFall,
                         testing::Values(FallCase{"Cruising", 0.25f, -1.0f}, FallCase{"Fast", 0.4f, -1.0f},
                                         FallCase{"Slow", 0.12f, -1.0f}),
                         [](const testing::TestParamInfo<FallCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
