/*
 * Steps a distance meter and a run clock and checks what they count and show. The milestone rule
 * is tested alone; the other tests load a runner, a timer and a meter wired together and run
 * frames of 0.02 seconds. The meter takes its rate from the runner's speed, and the timer's
 * loseORwin flag stops both the meter and the clock.
 */
#include <gtest/gtest.h>

#include "common/Timer.h"
#include "platform/ui/Text.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "support/TestScene.h"

namespace {

// Being a round number is not enough, as the accepted steps change with the distance: 450 counts
// but 500 does not, 2500 does but 2600 and 3000 do not, and 4000 does but 4500 does not. Zero
// counts too.
TEST(MetronomCtrl, MilestonesFollowTheDistanceBands) {
    struct Case {
        long long metres;
        bool milestone;
    } cases[] = {{0, true},      {49, false},     {50, true},     {450, true},   {500, false},
                 {1000, true},   {1500, true},    {2500, true},   {2600, false}, {3000, false},
                 {4000, true},   {4500, false},   {20000, false}, {30000, true}, {999999, false},
                 {990000, true}, {1000000, false}};
    for (const Case& c : cases) EXPECT_EQ(MetronomCtrl::isMilestone(c.metres), c.milestone) << c.metres;
}

struct Meter : ::testing::Test {
    test::TestScene scene;
    void SetUp() override {
        ZuzuzeController::deathEvent.clear();
        scene.load(R"({"objects": [
          {"name": "Runner", "components": [{"type": "ZuzuzeController", "_defaultSpeed": 0.3}]},
          {"name": "Timer", "components": [{"type": "Timer", "_seconds": "./S", "_minutes": "./M"}],
           "children": [{"name": "S", "components": [{"type": "Text", "text": "0"}]},
                        {"name": "M", "components": [{"type": "Text", "text": "0"}]}]},
          {"name": "Meter", "components": [{"type": "MetronomCtrl", "timer": "Timer", "_zuzuzeCtrl": "Runner"}],
           "children": [{"name": "Metr's", "components": [{"type": "Text"}]}]}]})");
        // The runner is disabled so that its own frame work cannot change the speed set by hand
        // below; the meter can still read it.
        scene.component<ZuzuzeController>("Runner").setEnabled(false);
        scene.component<ZuzuzeController>("Runner")._speed = 0.3f;
    }
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }
};

TEST_F(Meter, CountsSpeedPlusTwoMetresPerSecondAndStopsWhenTheRunEnds) {
    auto& meter = scene.component<MetronomCtrl>("Meter");
    scene.run(10.0f, 50.0f);
    // A speed of 0.3 plus 2 is 2.3 metres a second, so 10 seconds give about 23.
    EXPECT_NEAR(meter.metros, 23.0f, 0.05f);
    // The sum ends just under 23, and the shown number is cut to a whole one, not rounded.
    EXPECT_EQ(scene.component<platform::Text>("Meter/Metr's").text, "22");
    platform::Time::timeScale = 0.0f;
    scene.run(1.0f, 50.0f);
    EXPECT_NEAR(meter.metros, 23.0f, 0.05f);
    platform::Time::timeScale = 1.0f;
    scene.component<Timer>("Timer").loseORwin = true;
    scene.run(1.0f, 50.0f);
    EXPECT_NEAR(meter.metros, 23.0f, 0.05f);
    EXPECT_EQ(meter.GetMetros(), 22);
}

TEST_F(Meter, TheTimerWrapsAtSixtySecondsAndFreezesWithTheRun) {
    auto& timer = scene.component<Timer>("Timer");
    scene.frame(0.02f);
    // One frame of 0.02 takes this to 60.01. The text shows 60 for that frame, while the seconds
    // restart at exactly 0, without the extra 0.01, and the minute goes up. Once the run has ended
    // the text is not written again, so it stays at 60.
    timer.secondTime = 59.99f;
    scene.frame(0.02f);
    EXPECT_EQ(scene.component<platform::Text>("Timer/S").text, "60");
    EXPECT_EQ(timer.secondTime, 0.0f);
    EXPECT_EQ(timer.minuteTime, 1);
    EXPECT_EQ(scene.component<platform::Text>("Timer/M").text, "1");
    timer.loseORwin = true;
    scene.run(2.0f, 50.0f);
    EXPECT_EQ(scene.component<platform::Text>("Timer/S").text, "60");
    EXPECT_EQ(timer.secondTime, 0.0f);
}

}  // namespace
