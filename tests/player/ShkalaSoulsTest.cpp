/*
 * Tests the soul gauge on its own, with a bar and a HUD but no runner or touch panel. `GaugeWorld`
 * loads it and runs one frame; each test then sets the value or the drain flag and reads the
 * result after further frames, since the limits and the bar are applied by the gauge's frame and
 * not by the setter.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "player/RunnerFixture.h"

namespace {

using test::json;

struct GaugeWorld {
    test::TestScene scene;
    explicit GaugeWorld(int stamina = 0, int maxValue = 100) {
        // The order matters: the reset would wipe the stamina, and the gauge reads it when the
        // scene starts, so it is set between the reset and the load.
        Gold_manager::resetToInitial();
        Gold_manager::stamina = stamina;
        scene.loadJson(json{
            {"objects",
             {{{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}},
              {{"name", "Gauge"},
               {"components",
                {{{"type", "ShkalaSouls"},
                  {"_foreground", "Bar"},
                  {"maxValue", maxValue},
                  {"_speed", 1000},
                  {"speed2", 20}}}}},
              {{"name", "Hud"}, {"components", {{{"type", "ZuzuzeCanvasUI"}, {"_shkala", "Gauge"}}}}}}}});
        scene.frame(0.02f);
    }
    ShkalaSouls& gauge() { return scene.component<ShkalaSouls>("Gauge"); }
    platform::Image& bar() { return scene.component<platform::Image>("Bar"); }
};

TEST(ShkalaSouls, StartsWithTheBoughtStaminaAndSpendsIt) {
    GaugeWorld w(30);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 30.0f);
    EXPECT_EQ(Gold_manager::stamina, 0);
}

struct ClampCase {
    const char* name;
    float set;
    bool draining;
    float expected;
    bool drainingAfter;
};

// The last row shows the order within a frame. 0.1 is above zero when the drain is checked, then
// 20 * 0.02 = 0.4 is taken off and the result is held at 0, so the flag is still on. It goes off
// in the next frame, as in the row that starts at zero.
const ClampCase kClamps[] = {
    {"AboveAHundredIsHeld", 103, false, 100, false},  {"BelowZeroIsZeroAndStopsTheDrain", -4, true, 0, false},
    {"ZeroStopsTheDrain", 0, true, 0, false},         {"InRangeIsKept", 42, false, 42, false},
    {"DrainNeverGoesBelowZero", 0.1f, true, 0, true},
};

class GaugeClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(GaugeClamp, AfterOneFrame) {
    const ClampCase& c = GetParam();
    GaugeWorld w;
    w.gauge().SetCurrentVal(c.set);
    w.gauge().upingSoulShkala = c.draining;
    w.scene.frame(0.02f);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), c.expected);
    EXPECT_EQ(w.gauge().upingSoulShkala, c.drainingAfter);
}

INSTANTIATE_TEST_SUITE_P(ShkalaSouls, GaugeClamp, testing::ValuesIn(kClamps),
                         [](const testing::TestParamInfo<ClampCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ShkalaSouls, DrainsBySpeed2PerSecondWhileTheGhostEffectIsOn) {
    GaugeWorld w;
    w.gauge().SetCurrentVal(50);
    w.gauge().setUping();
    w.scene.run(0.5f, 50);
    EXPECT_NEAR(w.gauge().GetCurrentVal(), 40.0f, 1e-3f);
    w.gauge().nonSetUping();
    w.scene.run(0.5f, 50);
    EXPECT_NEAR(w.gauge().GetCurrentVal(), 40.0f, 1e-3f);
}

TEST(ShkalaSouls, TheBarShowsTheValueAgainstMaxValueButTheValueStopsAtAHundred) {
    GaugeWorld w(0, 200);
    w.gauge().SetCurrentVal(100);
    w.scene.frame(0.02f);
    EXPECT_FLOAT_EQ(w.bar().fillAmount(), 0.5f);
    // The 50 brings the value to 150, which the next frame holds to 100 although `maxValue` is
    // 200. With such a maximum the bar cannot pass half.
    w.gauge().setUpingSkalaBool(50);
    w.scene.frame(0.02f);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 100.0f);
}

TEST(ShkalaSouls, TheBarFollowsTheValueAtItsRate) {
    GaugeWorld w;
    w.gauge().SetCurrentVal(100);
    w.scene.component<ShkalaSouls>("Gauge");
    // A usual frame of 0.02 s would give a factor of 20 and fill the bar in one go, so a far
    // shorter one is needed to catch it on the way.
    w.scene.frame(0.0005f);  // lerp by 0.0005 * 1000 = half the way
    EXPECT_NEAR(w.bar().fillAmount(), 0.5f, 1e-4f);
}

TEST(ShkalaSouls, DelayedAddArrivesAfterAFifthOfASecond) {
    GaugeWorld w;
    w.gauge().SetCurrentVal(10);
    w.gauge().startRoutine(w.gauge().setUpingSkalaBool2(0.07f));
    // The add is a routine run by the gauge itself, so it needs frames to arrive. The checks at
    // 0.18 s and 0.22 s bracket its delay.
    w.scene.run(0.18f, 50);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f);
    w.scene.run(0.04f, 50);
    EXPECT_NEAR(w.gauge().GetCurrentVal(), 10.07f, 1e-5f);
}

}  // namespace
