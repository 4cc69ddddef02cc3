/*
 * Stops a run through the controller, turns the countdown on and checks that its end starts the
 * run again, with the runner alive, the timer going and the metres growing.
 */
#include <gtest/gtest.h>

#include "common/Timer.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace {

TEST(TTOPanel, TheCountdownsEndRestartsTheRun) {
    ZuzuzeController::deathEvent.clear();
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    test::TestScene scene;
    scene.loadScene("Arena");
    auto& runner = scene.component<ZuzuzeController>("Player");
    auto& timer = scene.component<Timer>("ArenaCanvas/Timer");
    auto& meter = scene.component<MetronomCtrl>("ArenaCanvas/Metronom");
    scene.run(1.0f, 50.0f);
    runner.StartEvent1();
    runner.setEnabled(false);
    ASSERT_TRUE(timer.loseORwin);
    // Read once the run has stopped; it must hold for a second, or the growth checked at the end
    // would prove nothing.
    const float metres = meter.metros;
    scene.run(1.0f, 50.0f);
    EXPECT_EQ(meter.metros, metres);

    platform::GameObject& countdown = scene.object("ArenaCanvas/Countdown");
    countdown.setActive(true);
    // The restart must fall between 2.5 s and 3.1 s after the countdown is switched on.
    scene.run(2.5f, 50.0f);
    EXPECT_FALSE(runner.live);
    EXPECT_TRUE(countdown.activeSelf());
    scene.run(0.6f, 50.0f);
    EXPECT_TRUE(runner.live);
    EXPECT_TRUE(runner.enabled());
    EXPECT_FALSE(timer.loseORwin);
    EXPECT_FALSE(countdown.activeSelf());
    scene.run(1.0f, 50.0f);
    EXPECT_GT(meter.metros, metres);
    ZuzuzeController::deathEvent.clear();
}

}  // namespace
