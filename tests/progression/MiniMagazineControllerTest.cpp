/*
 * Drives the shop through its own methods in a small scene with a gold counter, and checks what a
 * purchase changes. Gold and owned items live in static fields of Gold_manager, while the shop's
 * texts and the counter show the same numbers, so the tests compare both sides. A purchase goes
 * through only if the gold covers the price and the new count stays within the limit; otherwise
 * nothing changes. The scene must be loaded and the shop opened before buying, which open does.
 */
#include "progression/MiniMagazineController.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/GOLDsystem.h"
#include "progression/Plashka_For_Magazine.h"
#include "progression/ProgressionFixture.h"
#include "support/Restart.h"

namespace {

using platform::AudioSource;
using platform::Log;
using platform::Text;

// Adds a way to open the shop with chosen amounts, and lookups by scene path. The lookups run anew
// on each call, so no reference is kept across a reload of the scene.
class MiniMagazineControllerTest : public test::ProgressionTest {
  protected:
    // The static amounts are set before the scene loads, because the counter and the count texts
    // take their first values from them. The frame after loading lets the components start before
    // the shop is opened, and the second one lets the opening take effect.
    void open(int gold, int stamina, int revival) {
        Gold_manager::currentGold = gold;
        Gold_manager::stamina = stamina;
        Gold_manager::revival = revival;
        scene.loadJson(test::shopScene());
        scene.frame();
        shop().OnPlashka_for_Magazine();
        scene.frame();
    }
    MiniMagazineController& shop() { return scene.component<MiniMagazineController>("Ui/Shop"); }
    GOLDsystem& counter() { return scene.component<GOLDsystem>("GoldBar/Gold"); }
    std::string text(const std::string& path) { return scene.component<Text>(path).text; }
    // The serial serves as a count of plays: 0 for a sound that was not played, 1 after a single
    // purchase.
    int sounds(const std::string& path) {
        return static_cast<int>(scene.component<AudioSource>(path).playSerial());
    }
};

// The count texts start as "0" in the scene data, so 40 and 2 can only have come from the static
// amounts. The objects "10" and "1" are named after the number of items in one purchase.
TEST_F(MiniMagazineControllerTest, OpeningShowsTheItemsOwnedInTheCountTexts) {
    open(0, 40, 2);
    EXPECT_EQ(text("Ui/Shop/10"), "40");
    EXPECT_EQ(text("Ui/Shop/1"), "2");
}

// Stamina costs 200 for 10 with a limit of 100; a revival costs 600 with a limit of 3. A purchase
// is all or nothing: from 90 the ten fit exactly, from 91 they would make 101, so nothing is sold
// even though nine would fit.
TEST_F(MiniMagazineControllerTest, PurchasesStayWithinPriceAndLimits) {
    enum Item { Stamina, Revival };
    struct Case {
        const char* name;
        Item item;
        int gold, stamina, revival;
        bool bought;
    };
    const Case cases[] = {
        {"stamina with exactly its price", Stamina, 200, 0, 0, true},
        {"stamina one gold short", Stamina, 199, 0, 0, false},
        {"stamina from 90 up to the most", Stamina, 5000, 90, 0, true},
        {"stamina from 91 would pass the most", Stamina, 5000, 91, 0, false},
        {"stamina at the most", Stamina, 5000, 100, 0, false},
        {"revival with exactly its price", Revival, 600, 0, 0, true},
        {"revival one gold short", Revival, 599, 0, 0, false},
        {"revival up to the most", Revival, 5000, 0, 2, true},
        {"revival at the most", Revival, 5000, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The static amounts outlive the scene, so they are put back before the next case sets its
        // own.
        resetRegistryToInitial();
        open(c.gold, c.stamina, c.revival);
        // Price and amount are read from the shop's own item, so the sums below follow a change of
        // price. The gold amounts in the cases are fixed numbers and would need adjusting by hand.
        const MiniMagazineController::Item& item =
            c.item == Stamina ? MiniMagazineController::stamina : MiniMagazineController::revival;
        const int owned = c.item == Stamina ? c.stamina : c.revival;
        if (c.item == Stamina)
            shop().BuyStamina();
        else
            shop().BuyRevival();

        const int now = owned + (c.bought ? item.amount : 0);
        const int gold = c.gold - (c.bought ? item.price : 0);
        EXPECT_EQ(text(c.item == Stamina ? "Ui/Shop/10" : "Ui/Shop/1"), std::to_string(now));
        EXPECT_EQ(c.item == Stamina ? Gold_manager::stamina : Gold_manager::revival, now);
        EXPECT_EQ(counter().gold, gold);
        EXPECT_EQ(Gold_manager::currentGold, gold);
        EXPECT_EQ(text("GoldBar/Gold/Amount"), std::to_string(gold));
        // The text beside the counter shows the cost with a minus sign, "-200" for stamina, and
        // stays empty after a refusal.
        EXPECT_EQ(text("GoldBar/Gold/Plus"), c.bought ? "-" + std::to_string(item.price) : "");
        EXPECT_EQ(sounds("Ui/Shop/Buy"), c.bought ? 1 : 0);
        // The counter has a money sound of its own, which must stay silent when gold is spent;
        // only the shop's buy sound plays.
        EXPECT_EQ(sounds("GoldBar/Gold/Money"), 0);
        // Empties the world so that the next case loads the same object paths without the old
        // objects beside them.
        scene.world.destroyAll();
    }
}

// A crash or a kill after a purchase keeps both sides of it: the gold spent and the item bought.
TEST_F(MiniMagazineControllerTest, APurchaseSurvivesARestartWithoutAPause) {
    // Nothing here asks for a save, so the purchases have to write it themselves. 1000 less 200
    // and 600 leaves 200, with 20 + 10 stamina and 1 + 1 revivals.
    open(1000, 20, 1);
    shop().BuyStamina();
    shop().BuyRevival();
    ASSERT_TRUE(test::restartReadingTheSave());
    EXPECT_EQ(Gold_manager::currentGold, 200);
    EXPECT_EQ(Gold_manager::stamina, 30);
    EXPECT_EQ(Gold_manager::revival, 2);
}

// Of fifteen tries ten reach 100 stamina, and of five tries three reach the revival limit. The
// rest must cost nothing, so 96200 gold remains.
TEST_F(MiniMagazineControllerTest, RepeatedPurchasesStopAtTheMost) {
    open(100000, 0, 0);
    for (int i = 0; i < 15; ++i) shop().BuyStamina();
    for (int i = 0; i < 5; ++i) shop().BuyRevival();
    EXPECT_EQ(Gold_manager::stamina, 100);
    EXPECT_EQ(Gold_manager::revival, 3);
    EXPECT_EQ(counter().gold, 100000 - 10 * 200 - 3 * 600);
}

// The gold bar's canvas starts at order -1, goes to 1 while the shop is open and returns to -1 on
// closing. The log is compared as a whole, so an extra line fails the test.
TEST_F(MiniMagazineControllerTest, OpeningAndClosingRaiseAndLowerTheGoldBar) {
    open(0, 0, 0);
    EXPECT_TRUE(scene.object("Ui/Shop").activeSelf());
    EXPECT_EQ(scene.component<platform::Canvas>("GoldBar").sortingOrder, 1);
    shop().OffMagazine();
    EXPECT_FALSE(scene.object("Ui/Shop").activeSelf());
    EXPECT_EQ(scene.component<platform::Canvas>("GoldBar").sortingOrder, -1);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"Open Magazine", "OffMagazine"}));
}

// A purchase reads the owned count back from the text on screen, so a text that cannot be read
// must stop it before gold is taken. The size is asserted first because the next line reads the
// second entry; the first is the line logged on opening.
TEST_F(MiniMagazineControllerTest, ACountTextThatIsNoNumberSellsNothing) {
    open(1000, 0, 0);
    scene.component<Text>("Ui/Shop/10").text = "ten";
    shop().BuyStamina();
    EXPECT_EQ(counter().gold, 1000);
    EXPECT_EQ(Gold_manager::stamina, 0);
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_EQ(Log::lines()[1],
              "Ui/Shop: the shop's count text \"ten\" is not a whole number; nothing bought");
}

// Only the plate is switched off; the shop it belongs to stays open.
TEST_F(MiniMagazineControllerTest, ThePlateHidesItself) {
    open(0, 0, 0);
    scene.component<Plashka_For_Magazine>("Ui/Shop/Plate").OffYourSelf();
    EXPECT_FALSE(scene.object("Ui/Shop/Plate").activeSelf());
    EXPECT_TRUE(scene.object("Ui/Shop").activeSelf());
    EXPECT_EQ(Log::lines().back(), "Off plashka");
}

}  // namespace
