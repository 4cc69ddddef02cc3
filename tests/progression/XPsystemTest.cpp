/*
 * Drives the XP bar in small scenes and checks it against the static registry it works with. The
 * bar takes its level, value, threshold and pending award from Xp_manager when it starts, eases
 * its fill, levels up when full, and mirrors its state back, except while part of an award is
 * still waiting as spill-over. Tests of stored state therefore set the registry first and load the
 * scene afterwards. Tests that loop over cases reset the registry and destroy the objects for each
 * one.
 */
#include "progression/XPsystem.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"

namespace {

using platform::Animator;
using platform::AudioSource;
using platform::Image;
using platform::Text;
using test::json;

// The threshold of the bar at `level` when the first level's is `first`.
int threshold(int first, int level) {
    // Arriving at level l adds l * 1200 below 15, l * 3000 from 15 to 19 and nothing from 20 on.
    // With a first threshold of 1000, level 3 gives 1000 + 2400 + 3600 = 7000.
    int value = first;
    for (int l = 2; l <= level; ++l) value += l < 15 ? l * 1200 : (l < 20 ? l * 3000 : 0);
    return value;
}

class XPsystemTest : public test::ProgressionTest {
  protected:
    void load(const json& fields = json::object()) { scene.loadJson(test::xpBarScene(fields)); }
    XPsystem& xp() { return scene.component<XPsystem>("Xp"); }
    float fill() { return scene.component<Image>("Xp/Fill").fillAmount(); }
    std::string plusText() { return scene.component<Text>("Xp/Plus").text; }
    std::string levelText() { return scene.component<Text>("Xp/Level").text; }
    int levelUpSounds() { return static_cast<int>(scene.component<AudioSource>("Xp/Sound").playSerial()); }
    bool panelShown() { return scene.object("Ui/LevelUp").activeSelf(); }
    // Steps until the registry mirrors a settled bar, at most `limit` steps.
    void settle(int limit = 20000) {
        // A full bar still has a level-up to come, and the registry does not receive the bar's
        // value while spill-over waits, so the bar is settled only when all three conditions hold.
        // The limit ends the loop for a bar that never settles and leaves it to the caller's
        // checks to fail.
        for (int i = 0; i < limit && !(Xp_manager::levelNum == xp().GetLevel() && fill() < 1.0f &&
                                       Xp_manager::inBetweenValue == xp().GetBetweenValue());
             ++i)
            step();
    }
};

// The first row of numbers goes into the registry before the bar starts, and the second is what
// the bar must hold after one step. A stored 0 leaves the scene's own level 1 and threshold 1000
// in place.
struct TakeOverCase {
    const char* name;
    int levelNum, inBetweenValue, maxValue, awardValue;
    int level, betweenValue, awardXpLeft;
    const char* plus;
    bool registryMirrored;  // false while spill-over is pending
};

TEST_F(XPsystemTest, StartTakesTheStoredBarAndThePendingAward) {
    // In the last case 900 + 300 = 1200 passes 1000, so the value is parked at 1001, one above the
    // threshold, and the whole 300 stays in awardXp. In the case before it 700 + 300 = 1000 does
    // not pass the threshold, so nothing waits.
    const TakeOverCase cases[] = {
        {"fresh registry keeps the scene's level 1 and shows no award", 0, 0, 0, 0, 1, 0, 0, "", true},
        {"stored level and bar with a pending award", 3, 200, 5000, 300, 3, 500, 0, "+300", true},
        {"award filling the bar exactly is no overflow", 2, 700, 1000, 300, 2, 1000, 0, "+300", true},
        {"overflowing award waits as spill-over", 2, 900, 1000, 300, 2, 1001, 300, "+300", false},
    };
    for (const TakeOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetRegistryToInitial();
        Xp_manager::levelNum = c.levelNum;
        Xp_manager::inBetweenValue = c.inBetweenValue;
        Xp_manager::maxValue = c.maxValue;
        Xp_manager::awardValue = c.awardValue;
        load();
        step();

        EXPECT_EQ(xp().GetLevel(), c.level);
        EXPECT_EQ(xp().GetBetweenValue(), c.betweenValue);
        EXPECT_EQ(xp().awardXp, c.awardXpLeft);
        EXPECT_EQ(plusText(), c.plus);
        EXPECT_EQ(scene.component<Animator>("Xp/Plus").timesEntered("+XP"), c.awardValue > 0 ? 1 : 0);
        // An award that has been taken is cleared from the registry, or the next bar to start
        // would add it again.
        EXPECT_EQ(Xp_manager::awardValue, 0);
        EXPECT_EQ(levelText(), std::to_string(c.level));
        if (c.registryMirrored) {
            EXPECT_EQ(Xp_manager::levelNum, c.level);
            EXPECT_EQ(Xp_manager::inBetweenValue, c.betweenValue);
            EXPECT_EQ(Xp_manager::maxValue, c.maxValue ? c.maxValue : 1000);
            EXPECT_FLOAT_EQ(Xp_manager::fillAmount, fill());
        } else {
            // The registry still has the value from before the award, 900 in the one such case.
            EXPECT_EQ(Xp_manager::inBetweenValue, c.inBetweenValue);
        }
        scene.world.destroyAll();
    }
}

TEST_F(XPsystemTest, StoredFillIsShownAtOnceInsteadOfEasedFromEmpty) {
    Xp_manager::inBetweenValue = 600;
    Xp_manager::fillAmount = 0.6f;
    load();
    step();
    EXPECT_FLOAT_EQ(fill(), 0.6f);

    resetRegistryToInitial();
    scene.world.destroyAll();
    // The same value but no stored fill, so this time the bar starts empty.
    Xp_manager::inBetweenValue = 600;
    load();
    step();
    // A step covers 5 * 0.02, a tenth, of the gap to 600 / 1000 = 0.6, which gives 0.06.
    EXPECT_NEAR(fill(), 0.6f * 5 * 0.02f, 1e-6f);  // one step of easing from 0
}

TEST_F(XPsystemTest, BarEasesTowardsItsShareOfTheThreshold) {
    Xp_manager::awardValue = 250;
    load();
    // Each step closes a tenth of the remaining gap, so after 300 steps the distance to 250 / 1000
    // is far below the tolerance.
    step(300);
    EXPECT_NEAR(fill(), 0.25f, 1e-4f);
    EXPECT_EQ(xp().GetLevel(), 1);
    EXPECT_NEAR(Xp_manager::fillAmount, 0.25f, 1e-4f);
}

// An award that fills the bar exactly (the training's 1000 against the first level's 1000) levels up
// like an overflowing one; eased towards full, the bar stood just short of it for good.
TEST_F(XPsystemTest, AnAwardFillingTheBarExactlyLevelsUp) {
    Xp_manager::awardValue = 1000;
    load();
    step(600);
    EXPECT_EQ(xp().GetLevel(), 2);
    EXPECT_EQ(levelUpSounds(), 1);
    // The threshold of 1000 uses up the whole award, so nothing carries over.
    EXPECT_EQ(xp().GetBetweenValue(), 0);
    EXPECT_LT(fill(), 0.01f);
    EXPECT_EQ(Xp_manager::levelNum, 2);
}

// The growth is what the threshold gains on arriving at the level reached: 14 * 1200 = 16800 for
// 14, but 15 * 3000 = 45000 for 15.
struct LevelUpCase {
    int reached;
    int growth;
};

TEST_F(XPsystemTest, ThresholdGrowsWithTheLevelReachedAndStopsAtTwenty) {
    const LevelUpCase cases[] = {{2, 2400},   {3, 3600}, {14, 16800}, {15, 45000},
                                 {19, 57000}, {20, 0},   {21, 0}};
    for (const LevelUpCase& c : cases) {
        SCOPED_TRACE(c.reached);
        resetRegistryToInitial();
        // A full bar one level below makes the very first step level up. The reset registry has no
        // level or fill to put in place of these scene values.
        load({{"_level", c.reached - 1}, {"_fillAmount", 1}});
        step();
        EXPECT_EQ(xp().GetLevel(), c.reached);
        EXPECT_EQ(levelText(), std::to_string(c.reached));
        EXPECT_EQ(Xp_manager::levelNum, c.reached);
        EXPECT_EQ(Xp_manager::maxValue, 1000 + c.growth);
        EXPECT_EQ(Xp_manager::inBetweenValue, 0);
        EXPECT_FLOAT_EQ(fill(), 0.0f);
        EXPECT_EQ(scene.component<Animator>("Xp").timesEntered("levelUp"), 1);
        scene.world.destroyAll();
    }
}

TEST_F(XPsystemTest, AwardWorthManyLevelsRaisesThemOneAStepCarryingTheRemainder) {
    struct Case {
        int first, reached, remainder;
    };
    const Case cases[] = {{1000, 2, 1}, {1000, 4, 999}, {500, 21, 123}, {2000, 23, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        resetRegistryToInitial();
        // The award pays for each level on the way plus the remainder. For level 4 with 999 left
        // over that is 1000 + 3400 + 7000 + 999 = 12399. The sums here stay below 8.5 million, so
        // the cast to int loses nothing.
        long long award = c.remainder;
        for (int level = 1; level < c.reached; ++level) award += threshold(c.first, level);
        Xp_manager::awardValue = static_cast<int>(award);
        load({{"maxBetweenValue", c.first}});
        settle();

        EXPECT_EQ(xp().GetLevel(), c.reached);
        EXPECT_EQ(Xp_manager::levelNum, c.reached);
        EXPECT_EQ(Xp_manager::maxValue, threshold(c.first, c.reached));
        EXPECT_EQ(Xp_manager::inBetweenValue, c.remainder);
        // One sound for each level gained shows that the bar did not jump straight to the last
        // one.
        EXPECT_EQ(levelUpSounds(), c.reached - 1);
        EXPECT_EQ(scene.component<Animator>("Xp").timesEntered("levelUp"), c.reached - 1);
        scene.world.destroyAll();
    }
}

TEST_F(XPsystemTest, LevelUpPanelShowsForFiveSecondsFromTheFirstLevelUp) {
    // Speed 25 closes half of the gap in each 0.02 s step, so the second level-up comes soon after
    // its award.
    load({{"_fillAmount", 1}, {"speed", 25}});
    step();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(levelUpSounds(), 1);

    step(50);
    // The amount is far above the 3400 that level 2 needs, so a level-up is sure to follow.
    xp().awardXp = 100000;  // a second level-up about a second later
    xp().AwardValue(0);
    // Counted so that the wait below can be shortened by the same number. The bound of 100 keeps a
    // bar that does not level up from hanging the test.
    int steps = 0;
    while (xp().GetLevel() < 3 && steps < 100) step(), ++steps;
    EXPECT_EQ(xp().GetLevel(), 3);
    EXPECT_EQ(levelUpSounds(), 2);

    step(248 - 51 - steps);  // 4.96 s after the first level-up
    EXPECT_TRUE(panelShown());
    // This passes five seconds from the first level-up but only about four from the second, so a
    // wait restarted by the second would still show the panel.
    step(4);
    EXPECT_FALSE(panelShown());
}

TEST_F(XPsystemTest, PanelWaitsInScaledTime) {
    load({{"_fillAmount", 1}});
    step();
    platform::Time::timeScale = 0.0f;
    // Longer than the panel's five seconds, so a timer running on unscaled time would have closed
    // it.
    scene.run(6.0f);
    EXPECT_TRUE(panelShown());
    platform::Time::timeScale = 1.0f;
    scene.run(5.0f);
    EXPECT_FALSE(panelShown());
}

TEST_F(XPsystemTest, TouchingThePanelClosesItEarlyAndTheLaterCloseFindsItHidden) {
    load({{"_fillAmount", 1}});
    step();
    ASSERT_TRUE(panelShown());
    scene.events.pointerDown(0, {640, 360});
    // The touch takes effect when a frame runs, so the check has to come after one.
    scene.frame();
    EXPECT_FALSE(panelShown());
    scene.events.pointerUp(0, {640, 360});
    // Runs past the five seconds begun by the level-up, to show that the late close does not bring
    // the panel back.
    scene.run(6.0f);
    EXPECT_FALSE(panelShown());
}

TEST_F(XPsystemTest, SwitchingOffWritesTheBarEvenWithSpillOverPending) {
    Xp_manager::awardValue = 5000;
    load();
    step();
    EXPECT_EQ(Xp_manager::inBetweenValue, 0);  // not mirrored while the spill-over waits
    scene.object("Xp").setActive(false);
    EXPECT_EQ(Xp_manager::inBetweenValue, 1001);
    EXPECT_EQ(Xp_manager::levelNum, 1);
}

TEST_F(XPsystemTest, BarSwitchedOffBeforeItStartedLeavesTheRegistryAlone) {
    Xp_manager::levelNum = 7;
    Xp_manager::inBetweenValue = 300;
    Xp_manager::maxValue = 40000;
    load();
    scene.object("Xp").setActive(false);  // a panel hidden at creation, before the first frame
    // The bar has not yet taken over the stored values, so writing its own scene values now would
    // wipe out level 7.
    EXPECT_EQ(Xp_manager::levelNum, 7);
    EXPECT_EQ(Xp_manager::inBetweenValue, 300);
    EXPECT_EQ(Xp_manager::maxValue, 40000);
}

TEST_F(XPsystemTest, SceneUnloadWritesTheBar) {
    scene.loadScene("ProgressionTest");
    scene.frame();
    scene.component<XPsystem>("Canvas/XpBar").SetBetweenValue(420);
    // No frame runs after the value is set, so it cannot be a later step that carries 420 into the
    // registry.
    scene.world.destroySceneObjects();
    EXPECT_EQ(Xp_manager::inBetweenValue, 420);
}

TEST_F(XPsystemTest, UnwiredBarAndZeroThresholdAreReportedOnceAndChangeNothing) {
    load({{"_foreGround", nullptr}});
    step(3);
    // Three steps but one line: the report must not repeat with each step.
    EXPECT_EQ(std::count(platform::Log::lines().begin(), platform::Log::lines().end(),
                         "Xp: XPsystem._foreGround is not wired"),
              1);
    scene.world.destroyAll();

    resetRegistryToInitial();
    // The check below counts all lines, so those of the first half have to go.
    platform::Log::clear();
    load({{"maxBetweenValue", 0}});
    step(3);
    // With no threshold to divide by, the fill must stay 0 instead of becoming infinite or not a
    // number.
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_EQ(platform::Log::lines().size(), 1u);
}

}  // namespace
