/*
 * Presses simulated keys in a small scene with a gold counter and an experience bar, and checks
 * what the cheats add. The switch Cheats::allowed is static, so it is set before the scene loads
 * and put back to false afterwards. The fixture covers the allowed case, while the last test loads
 * its own scene once with the switch off and once with it on.
 */
#include "progression/Cheats.h"

#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"
#include "platform/ui/Text.h"
#include "progression/GOLDsystem.h"
#include "progression/ProgressionFixture.h"
#include "progression/XPsystem.h"

namespace {

using platform::Key;
using platform::Keyboard;
using test::json;

class CheatsTest : public test::ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Cheats::allowed = true;
        json document = test::xpBarScene();
        document["objects"].push_back(test::goldCounterObject());
        document["objects"].push_back(
            {{"name", "Cheats"},
             {"components", {{{"type", "Cheats"}, {"goldSystem", "GoldBar/Gold"}, {"xpSystem", "Xp"}}}}});
        scene.loadJson(document);
        scene.frame();
    }
    void TearDown() override {
        Cheats::allowed = false;
        ProgressionTest::TearDown();
    }
    // A press needs a frame with the key down and another with it up; without the second, the next
    // press of the same key would count as still held.
    void press(Key key) {
        Keyboard::set(key, true);
        scene.frame();
        Keyboard::set(key, false);
        scene.frame();
    }
};

TEST_F(CheatsTest, KeyGAddsFiveThousandGoldWithTheEffect) {
    press(Key::G);
    press(Key::G);
    EXPECT_EQ(scene.component<GOLDsystem>("GoldBar/Gold").gold, 10000);
    EXPECT_EQ(Gold_manager::currentGold, 10000);
    // The label shows the latest gain, not the sum of both presses.
    EXPECT_EQ(scene.component<platform::Text>("GoldBar/Gold/Plus").text, "+5000");
}

TEST_F(CheatsTest, KeyXAddsFiftyThousandExperienceShownAsAThousand) {
    press(Key::X);
    XPsystem& xp = scene.component<XPsystem>("Xp");
    EXPECT_EQ(scene.component<platform::Text>("Xp/Plus").text, "+1000");
    // Only part of the 50000 is in the bar at this point; the long run of steps below lets the
    // rest flow in, level by level.
    EXPECT_EQ(xp.GetBetweenValue(), 1001);  // past the first level's 1000: the spill-over raises levels
    step(2000);
    // 50000 = 1000 + 3400 + 7000 + 11800 + 17800 and 9000 into level 6
    EXPECT_EQ(xp.GetLevel(), 6);
    EXPECT_EQ(Xp_manager::inBetweenValue, 9000);
}

TEST_F(CheatsTest, OtherKeysAndHeldKeysDoNothing) {
    press(Key::H);
    Keyboard::set(Key::G, true);
    scene.frame();
    scene.frame();  // held, not pressed again
    // 5000 is a single gain: the second frame with G down adds nothing, and neither does H.
    EXPECT_EQ(scene.component<GOLDsystem>("GoldBar/Gold").gold, 5000);
    EXPECT_EQ(scene.component<XPsystem>("Xp").GetBetweenValue(), 0);
}

// A plain TEST rather than the fixture, whose SetUp would already have allowed the cheats and
// loaded a scene.
TEST(CheatsSwitch, OffUnlessTheProcessAllowsThemAndTheirHintShowsOnlyThen) {
    for (bool allowed : {false, true}) {
        Cheats::allowed = allowed;
        test::TestScene scene;
        json document = test::xpBarScene();
        document["objects"].push_back(test::goldCounterObject());
        document["objects"].push_back({{"name", "Hint"}});
        document["objects"].push_back(
            {{"name", "Cheats"},
             {"components",
              {{{"type", "Cheats"}, {"goldSystem", "GoldBar/Gold"}, {"xpSystem", "Xp"}, {"hint", "Hint"}}}}});
        scene.loadJson(document);
        scene.frame();
        const int before = scene.component<GOLDsystem>("GoldBar/Gold").gold;
        Keyboard::set(Key::G, true);
        scene.frame();
        Keyboard::set(Key::G, false);
        scene.frame();
        // Compared as a difference, so the result does not depend on the gold the counter starts
        // with in either pass.
        EXPECT_EQ(scene.component<GOLDsystem>("GoldBar/Gold").gold - before,
                  allowed ? Cheats::goldPerKey : 0);
        EXPECT_EQ(scene.object("Hint").activeSelf(), allowed);
    }
    Cheats::allowed = false;
}

}  // namespace
