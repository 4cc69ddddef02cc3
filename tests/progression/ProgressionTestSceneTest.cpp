// The progression test scene as a player uses it: the buttons, the debug keys and the panels are wired.
#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GOLDsystem.h"
#include "progression/ProgressionFixture.h"
#include "progression/XPsystem.h"

namespace {

using platform::Key;
using platform::Keyboard;
using platform::Log;

class ProgressionTestSceneTest : public test::ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        scene.loadScene("ProgressionTest");
        scene.frame();
    }
    void click(const std::string& path) {
        ASSERT_TRUE(scene.events.click(scene.object(path))) << path;
        scene.frame();
    }
    void press(Key key) {
        Keyboard::set(key, true);
        scene.frame();
        Keyboard::set(key, false);
    }
    std::string text(const std::string& path) { return scene.component<platform::Text>(path).text; }
    bool shown(const std::string& path) { return scene.object(path).activeInHierarchy(); }
};

TEST_F(ProgressionTestSceneTest, KeepersAndTheFirstStartSaveAreThere) {
    EXPECT_TRUE(scene.world.find("XPmanager"));
    EXPECT_TRUE(scene.world.find("GoldManger"));
    EXPECT_TRUE(platform::storage::fileExists(saveFile()));
    EXPECT_EQ(text("Canvas/XpBar/Badge/Level"), "1");
    EXPECT_EQ(text("GoldCanvas/Gold/Amount"), "0");
}

TEST_F(ProgressionTestSceneTest, ShopSellsWithTheGoldOfTheDebugKey) {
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

TEST_F(ProgressionTestSceneTest, DebugExperienceFillsTheBarAndRaisesLevels) {
    press(Key::X);
    EXPECT_EQ(text("Canvas/XpBar/PlusXP"), "+1000");
    scene.run(2.5f);
    EXPECT_TRUE(shown("Canvas/LevelUp"));
    scene.run(20.0f);
    EXPECT_EQ(text("Canvas/XpBar/Badge/Level"), "6");
    EXPECT_FALSE(shown("Canvas/LevelUp"));
    EXPECT_NEAR(scene.component<platform::Image>("Canvas/XpBar/Track/Fill").fillAmount(), 9000.0f / 25000.0f,
                1e-3f);
}

TEST_F(ProgressionTestSceneTest, BoardButtonsShowTheirBoards) {
    click("Canvas/Choice/Board3");
    EXPECT_TRUE(shown("Canvas/Records"));
    EXPECT_FALSE(shown("Canvas/Hint"));
    EXPECT_EQ(text("Canvas/Records/Texts/levelNumber"), "3");
    EXPECT_EQ(text("Canvas/Records/Texts/Name3"), "YOU");
    EXPECT_EQ(scene.component<platform::Text>("Canvas/Records/Texts/Name3").color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(text("Canvas/Records/Texts/Time3"), "1.52");
    EXPECT_EQ(Log::lines().back(), "record");
    click("Canvas/Records/Close");
    EXPECT_FALSE(shown("Canvas/Records"));
}

}  // namespace
