// The progression test scene as a player uses it: the buttons, the debug keys and the panels are wired.
#include <gtest/gtest.h>

#include "progression/Cheats.h"

#include "platform/core/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "progression/DataRecord.h"
#include "progression/GOLDsystem.h"
#include "progression/ProgressionFixture.h"
#include "progression/XPsystem.h"

namespace {

// The hub's debug keys, on as with --cheats for one test.
struct CheatsOn {
    // The flag is global, so it is tied to the life of a local object.
    CheatsOn() { Cheats::allowed = true; }
    // Runs even when an assertion leaves the test early, so the debug keys do not stay on for the
    // tests that follow.
    ~CheatsOn() { Cheats::allowed = false; }
};

using platform::Key;
using platform::Keyboard;
using platform::Log;

// Loads the real scene by name and works it through clicks and keys, so a test fails if a button
// loses its target or an object is renamed.
class ProgressionTestSceneTest : public test::ProgressionTest {
  protected:
    // The base must come first: it resets the registry and points the data directory at a
    // temporary one, and the first start of the scene already writes a save there.
    void SetUp() override {
        ProgressionTest::SetUp();
        scene.loadScene("ProgressionTest");
        scene.frame();
    }
    // A failed assertion leaves only this function and not the calling test, so the path is
    // printed to show which click went wrong. The frame lets the effects of the click settle
    // before anything is checked.
    void click(const std::string& path) {
        ASSERT_TRUE(scene.events.click(scene.object(path))) << path;
        scene.frame();
    }
    // The key is down for exactly one frame and released afterwards, so one press acts once.
    void press(Key key) {
        Keyboard::set(key, true);
        scene.frame();
        Keyboard::set(key, false);
    }
    std::string text(const std::string& path) { return scene.component<platform::Text>(path).text; }
    bool shown(const std::string& path) { return scene.object(path).activeInHierarchy(); }
    // What catches touches over a point of an element (fractions of its rectangle, y upwards), other than
    // the element and its parents; null when nothing covers it.
    const platform::GameObject* coveredBy(const std::string& path, glm::vec2 fraction) {
        const platform::GameObject& element = scene.object(path);
        // The rectangle is x, y, width and height with y upwards. The hit test counts y from the
        // top, so y is subtracted from the screen height below.
        const glm::vec4 rect = platform::UiLayout::screenRect(element, scene.events.screenSize);
        const glm::vec2 point{rect.x + rect.z * fraction.x, rect.y + rect.w * fraction.y};
        const platform::GameObject* hit =
            scene.events.hitTest({point.x, scene.events.screenSize.y - point.y});
        // Walks from the element up through its parents. A hit on one of them means that nothing
        // foreign lies on top; a hit on anything else, including a child of the element, is
        // returned as the cover.
        for (const platform::GameObject* o = &element; o && hit; o = o->parent())
            if (o == hit) return nullptr;
        return hit;
    }
};

// The save file exists after one frame with no action by the player, so starting the scene is
// enough to create it.
TEST_F(ProgressionTestSceneTest, KeepersAndTheFirstStartSaveAreThere) {
    EXPECT_TRUE(scene.world.find("XPmanager"));
    EXPECT_TRUE(scene.world.find("GoldManger"));
    EXPECT_TRUE(platform::storage::fileExists(saveFile()));
    EXPECT_EQ(text("Canvas/XpBar/Badge/Level"), "1");
    EXPECT_EQ(text("GoldCanvas/Gold/Amount"), "0");
}

// The first purchase is tried without gold and must fail; otherwise the count at the end would be
// 20 and not 10. The key brings 5000 gold, and 200 for stamina and 600 for a revival leave 4200.
TEST_F(ProgressionTestSceneTest, ShopSellsWithTheGoldOfTheDebugKey) {
    CheatsOn cheats;
    click("Canvas/ShopButton");
    EXPECT_TRUE(shown("Canvas/Shop"));
    EXPECT_TRUE(shown("Canvas/Shop/Plate"));
    EXPECT_EQ(scene.component<platform::Canvas>("GoldCanvas").sortingOrder, 1);
    click("Canvas/Shop/Plate/Ok");
    EXPECT_FALSE(shown("Canvas/Shop/Plate"));

    click("Canvas/Shop/StaminaRow/Buy");
    EXPECT_EQ(Gold_manager::stamina, 0) << "no gold yet";
    press(Key::G);
    click("Canvas/Shop/StaminaRow/Buy");
    click("Canvas/Shop/RevivalRow/Buy");
    EXPECT_EQ(text("Canvas/Shop/10"), "10");
    EXPECT_EQ(text("Canvas/Shop/1"), "1");
    EXPECT_EQ(text("GoldCanvas/Gold/Amount"), "4200");
    EXPECT_EQ(Gold_manager::currentGold, 4200);

    click("Canvas/Shop/Close");
    EXPECT_FALSE(shown("Canvas/Shop"));
    EXPECT_EQ(scene.component<platform::Canvas>("GoldCanvas").sortingOrder, -1);
}

// One press is enough for several levels, gained over time as the bar fills. The level-up panel is
// up after 2.5 seconds and gone 20 seconds later without a click, so it has to close by itself.
TEST_F(ProgressionTestSceneTest, DebugExperienceFillsTheBarAndRaisesLevels) {
    CheatsOn cheats;
    press(Key::X);
    EXPECT_EQ(text("Canvas/XpBar/PlusXP"), "+1000");
    scene.run(2.5f);
    EXPECT_TRUE(shown("Canvas/LevelUp"));
    scene.run(20.0f);
    EXPECT_EQ(text("Canvas/XpBar/Badge/Level"), "6");
    EXPECT_FALSE(shown("Canvas/LevelUp"));
    // At level 6 the bar holds 9000 of the 25000 needed, a fill of 0.36.
    EXPECT_NEAR(scene.component<platform::Image>("Canvas/XpBar/Track/Fill").fillAmount(), 9000.0f / 25000.0f,
                1e-3f);
}

// The "+" of a run's gold and experience is shown right-aligned under the counters when the hub opens.
TEST_F(ProgressionTestSceneTest, AwardTextsAreNotUnderTheButtons) {
    // The points lie near the right edge, low and high, and a little right of the middle, because
    // that is where right-aligned text is drawn. A button over the empty left part would not
    // matter.
    for (const char* path : {"GoldCanvas/Gold/PlusGold", "Canvas/XpBar/PlusXP"})
        for (glm::vec2 fraction : {glm::vec2{0.98f, 0.05f}, glm::vec2{0.98f, 0.95f}, glm::vec2{0.6f, 0.5f}}) {
            const platform::GameObject* hit = coveredBy(path, fraction);
            EXPECT_EQ(hit, nullptr) << path << " is under " << (hit ? hit->name : std::string());
        }
}

// The time is entered before the board is opened, so the texts must be filled from the current
// rows on opening. YOU takes the third line in red, and Ash, who held it, moves to the fourth.
TEST_F(ProgressionTestSceneTest, BoardButtonsShowTheirBoards) {
    // a finish of level 3 in 1 min 50 s, between the designer's rows 2 and 3
    ASSERT_TRUE(scene.component<DataRecord>("Boards/Level3").insertTime(1.5f));
    click("Canvas/Choice/Board3");
    EXPECT_TRUE(shown("Canvas/Records"));
    EXPECT_FALSE(shown("Canvas/Hint"));
    EXPECT_EQ(text("Canvas/Records/Texts/levelNumber"), "3");
    EXPECT_EQ(text("Canvas/Records/Texts/Name3"), "YOU");
    EXPECT_EQ(scene.component<platform::Text>("Canvas/Records/Texts/Name3").color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(text("Canvas/Records/Texts/Time3"), "1.5");
    EXPECT_EQ(text("Canvas/Records/Texts/Name4"), "Ash");
    EXPECT_EQ(Log::lines().back(), "record");
    click("Canvas/Records/Close");
    EXPECT_FALSE(shown("Canvas/Records"));
}

// With no gold the notice names the whole price of 200 as missing. The welcome plate is checked on
// a second visit and after loading the scene again; since it stays away both times, the mark that
// it was seen must be kept outside the scene's objects.
TEST_F(ProgressionTestSceneTest, TheShopSaysWhyAPurchaseIsRefusedAndWelcomesOnlyOnce) {
    click("Canvas/ShopButton");
    ASSERT_TRUE(shown("Canvas/Shop/Plate"));
    click("Canvas/Shop/Plate/Ok");
    click("Canvas/Shop/StaminaRow/Buy");
    EXPECT_TRUE(shown("Canvas/Shop/Notice"));
    EXPECT_EQ(text("Canvas/Shop/Notice"), "Not enough gold: 200 more needed");
    EXPECT_EQ(Gold_manager::stamina, 0);
    scene.run(2.0f);
    EXPECT_FALSE(shown("Canvas/Shop/Notice")) << "the notice goes after a moment";

    click("Canvas/Shop/Close");
    click("Canvas/ShopButton");
    EXPECT_FALSE(shown("Canvas/Shop/Plate")) << "the welcome does not come back on the next visit";
    scene.loadScene("ProgressionTest");
    scene.frame();
    click("Canvas/ShopButton");
    EXPECT_FALSE(shown("Canvas/Shop/Plate")) << "nor when the scene is entered again";
}

}  // namespace
