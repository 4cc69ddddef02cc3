/*
 * Drives the gold counter through small JSON scenes and checks that its field, its texts, its
 * sound, its animations and the registry agree. The registry must be filled before the scene is
 * loaded, because the counter takes its gold from there during the first frame. Later changes are
 * made by setting awardGold, negative for a purchase, and then calling AddGold or MinusGold.
 */
#include "progression/GOLDsystem.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"

namespace {

using platform::Animator;
using platform::AudioSource;
using platform::Text;

class GOLDsystemTest : public test::ProgressionTest {
  protected:
    // Looked up again on every call, so it finds the current counter after a scene has been
    // replaced.
    GOLDsystem& counter() { return scene.component<GOLDsystem>("GoldBar/Gold"); }
    std::string text(const char* child) {
        return scene.component<Text>(std::string("GoldBar/Gold/") + child).text;
    }
    int moneySounds() {
        return static_cast<int>(scene.component<AudioSource>("GoldBar/Gold/Money").playSerial());
    }
    int entered(const char* path, const char* state) {
        return scene.component<Animator>(std::string("GoldBar/") + path).timesEntered(state);
    }
};

TEST_F(GOLDsystemTest, StartTakesTheGoldOwnedAndShowsTheGoldEarned) {
    struct Case {
        const char* name;
        int currentGold, awardGold, sceneGold;
        int shown;
        const char* plus;
    };
    // A registry value of 0 counts as nothing owned and leaves the scene's 50 in place, while 300
    // replaces it. Pending gold is added on top: 300 + 120 shows 420 with "+120".
    const Case cases[] = {
        {"fresh registry shows the scene's gold", 0, 0, 0, 0, ""},
        {"registry at 0 keeps the scene's starting gold", 0, 0, 50, 50, ""},
        {"gold owned replaces the scene's", 300, 0, 50, 300, ""},
        {"gold earned in the last run is added with the effect", 300, 120, 0, 420, "+120"},
        {"gold earned with nothing owned yet", 0, 75, 0, 75, "+75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRegistryToInitial();
        Gold_manager::currentGold = c.currentGold;
        Gold_manager::awardGold = c.awardGold;
        scene.loadJson({{"objects", {test::goldCounterObject(c.sceneGold)}}});
        scene.frame();

        const bool earned = c.awardGold != 0;
        EXPECT_EQ(counter().gold, c.shown);
        EXPECT_EQ(counter().awardGold, 0);
        EXPECT_EQ(text("Amount"), std::to_string(c.shown));
        EXPECT_EQ(text("Plus"), c.plus);
        EXPECT_EQ(moneySounds(), earned ? 1 : 0);
        EXPECT_EQ(entered("Gold", "goldUp"), earned ? 1 : 0);
        EXPECT_EQ(entered("Gold/Plus", "+GOLD"), earned ? 1 : 0);
        // The result is written back and the pending amount cleared, so the same reward is not
        // added again by the next scene.
        EXPECT_EQ(Gold_manager::currentGold, c.shown);
        EXPECT_EQ(Gold_manager::awardGold, 0);
        // Each case loads objects under the same paths, so the old ones have to go before the next
        // load.
        scene.world.destroyAll();
    }
}

TEST_F(GOLDsystemTest, PurchasesShowTheMinusAmountWithoutTheGoldGainedSound) {
    Gold_manager::currentGold = 1000;
    scene.loadJson({{"objects", {test::goldCounterObject()}}});
    scene.frame();
    // The sign is part of the amount: 1000 + (-200) gives 800. Both animations still play for a
    // purchase; just the sound stays silent.
    counter().awardGold = -200;
    counter().MinusGold();
    EXPECT_EQ(counter().gold, 800);
    EXPECT_EQ(text("Plus"), "-200");
    EXPECT_EQ(text("Amount"), "800");
    EXPECT_EQ(moneySounds(), 0);
    EXPECT_EQ(entered("Gold", "goldUp"), 1);
    EXPECT_EQ(entered("Gold/Plus", "+GOLD"), 1);
    EXPECT_EQ(Gold_manager::currentGold, 800);

    // Writing the field alone does not reach the registry; SetValue is the step that copies it
    // there.
    counter().gold = 5;
    counter().SetValue();
    EXPECT_EQ(Gold_manager::currentGold, 5);
}

TEST_F(GOLDsystemTest, HugeGainsStopAtTheLargestAmount) {
    // Only 647 of the 5000 fit below the largest int, so the sum has to stop there instead of
    // overflowing.
    Gold_manager::currentGold = 2147483000;
    scene.loadJson({{"objects", {test::goldCounterObject()}}});
    scene.frame();
    counter().awardGold = 5000;
    counter().AddGold();
    EXPECT_EQ(counter().gold, 2147483647);
    EXPECT_EQ(Gold_manager::currentGold, 2147483647);
}

}  // namespace
