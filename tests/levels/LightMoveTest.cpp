/*
 * Checks a light that glides along z towards 35 and rests once it has reached 34. The scene is
 * advanced step by step, and the measured z is compared with a glide that covers a fixed fraction
 * of the remaining distance. A table supplies start positions and speeds, and a separate test
 * stops time to show that the glide depends on the time scale.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "levels/LightMove.h"

namespace {

using nlohmann::json;

struct LightCase {
    const char* name;
    float parentZ, localZ, speed;
};

// The third row starts at world z 0 with local z -20, so a glide computed from the local value
// would fail.
const LightCase kLights[] = {
    {"FromZero", 0, 0, 2},
    {"Slowly", 0, 0, 0.5f},
    {"TheWorldZCounts", 20, -20, 2},
    {"AtOnceWithAHugeRate", 0, 0, 1000},
};

class LightGlides : public testing::TestWithParam<LightCase> {};

TEST_P(LightGlides, TowardsThirtyFiveAndRestsPastThirtyFour) {
    const LightCase& c = GetParam();
    test::HazardScene h(
        json::array({{{"name", "Rig"},
                      {"position", {0, 0, c.parentZ}},
                      {"children",
                       {{{"name", "Light"},
                         {"position", {1, 5, c.localZ}},
                         {"components", {{{"type", "LightMove"}, {"_speed", c.speed}}}}}}}}}));
    platform::Transform& light = h.scene.object("Rig/Light").transform;
    float previous = light.position().z;
    int steps = 0;
    // The step cap turns a light that doesn't arrive into a failed assertion below instead of an
    // endless loop.
    while (previous < 34.0f && steps < 100000) {
        h.step();
        const float z = light.position().z;
        // Speed 2 gives 0.04, so the first step from 0 reaches 1.4; speed 1000 gives 20, capped to
        // 1, which lands on 35 at once.
        const float t = std::min(1.0f, 0.02f * c.speed);
        ASSERT_NEAR(z, previous + (35.0f - previous) * t, 1e-3f);
        previous = z;
        ++steps;
    }
    ASSERT_GE(previous, 34.0f);
    EXPECT_LE(previous, 35.0f);
    h.run(2.0f);
    EXPECT_FLOAT_EQ(light.position().z, previous) << "at rest once past 34";
    EXPECT_FLOAT_EQ(light.position().x, 1.0f);
    EXPECT_FLOAT_EQ(light.position().y, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(LightMove, LightGlides, testing::ValuesIn(kLights),
                         [](const testing::TestParamInfo<LightCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LightMove, StandsStillWhileTheGameIsPaused) {
    test::HazardScene h(
        json::array({{{"name", "Light"}, {"components", {{{"type", "LightMove"}, {"_speed", 2}}}}}}));
    platform::Time::timeScale = 0.0f;
    h.run(1.0f);
    EXPECT_FLOAT_EQ(h.scene.object("Light").transform.position().z, 0.0f);
}

}  // namespace
