// The texts of the game's screens read as laid out with the game's fonts: each keeps inside its rectangle
// (no line wrapped out of it) and clear of every other text on the screen, and says what its number is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/CheckPointSystem.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/world/DrawListBuilder.h"
#include "player/RevivePanel.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/ProgressionFixture.h"
#include "progression/XPsystem.h"
#include "progression/Xp_manager.h"
#include "support/TextInk.h"

namespace {

class ScreenTextsTest : public test::ProgressionTest {
  protected:
    // Two texts run into each other when their glyphs cross and no panel drawn between them hides the
    // crossing.
    void checkScreen() {
        struct Shown {
            std::string text;
            glm::vec4 ink;
            std::size_t at;  // in the drawing order
        };
        std::vector<Shown> shown;
        std::vector<std::pair<std::size_t, glm::vec4>> panels;  // opaque ones
        const auto& items = builder.build(scene.world, {1280, 720}).ui;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const platform::UiItem& item = items[i];
            if (item.kind != platform::UiItem::Kind::Text) {
                if (item.color.a >= 0.9f) panels.push_back({i, item.rect});
                continue;
            }
            const test::TextInk::Laid laid = ink.lay(item);
            EXPECT_TRUE(test::TextInk::inside(laid.ink, item.rect, 2.0f))
                << "\"" << *item.text << "\" runs out of its rectangle (" << laid.lines << " lines)";
            for (const Shown& other : shown) {
                if (!test::TextInk::overlap(laid.ink, other.ink)) continue;
                const glm::vec2 low = glm::max(glm::vec2(laid.ink), glm::vec2(other.ink));
                const glm::vec2 high = glm::min(glm::vec2(laid.ink) + glm::vec2(laid.ink.z, laid.ink.w),
                                                glm::vec2(other.ink) + glm::vec2(other.ink.z, other.ink.w));
                bool hidden = false;
                for (const auto& [at, rect] : panels)
                    hidden =
                        hidden || (at > other.at && test::TextInk::inside({low, high - low}, rect, 0.0f));
                EXPECT_TRUE(hidden) << "\"" << *item.text << "\" runs into \"" << other.text << "\"";
            }
            shown.push_back({*item.text, laid.ink, i});
        }
    }

    bool drawn(const std::string& text) {
        for (const platform::UiItem& item : builder.build(scene.world, {1280, 720}).ui)
            if (item.text && *item.text == text) return true;
        return false;
    }

    platform::DrawListBuilder builder;
    test::TextInk ink;
};

TEST_F(ScreenTextsTest, EveryScreensTextsKeepToTheirPlaces) {
    enum Progress { Fresh, ShopFull, Level1Finished };  // ShopFull: the most of each kind in the shop
    struct Case {
        const char* name;
        bool firstStart;
        Progress progress;
        std::vector<const char*> clicks;
        std::vector<const char*> keys;  // Right on the carousel
    } cases[] = {
        {"the consent panel", true, Fresh, {}, {}},
        {"the main page", false, Fresh, {}, {}},
        {"the shop's welcome", false, Fresh, {"Canvas/MainPage/Shop"}, {}},
        {"the shop", false, Fresh, {"Canvas/MainPage/Shop", "Canvas/Shop/Plate/Ok"}, {}},
        {"the shop full", false, ShopFull, {"Canvas/MainPage/Shop", "Canvas/Shop/Plate/Ok"}, {}},
        {"the play panel", false, Fresh, {"Canvas/MainPage/Play"}, {}},
        {"the settings", false, Fresh, {"Canvas/MainPage/Settings"}, {}},
        {"how to play", false, Fresh, {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Manual"}, {}},
        {"the reset question", false, Fresh, {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Reset"}, {}},
        {"the training card", false, Fresh, {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"}, {}},
        {"the level 1 card", false, Fresh, {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"}, {"Right"}},
        {"a finished card",
         false,
         Level1Finished,
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"},
         {"Right"}},
        {"a locked card",
         false,
         Fresh,
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"},
         {"Right", "Right"}},
        {"a leaderboard",
         false,
         Fresh,
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story",
          "Canvas/Choice/Viewport/Content/Lvl1 Canvas/Records"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = c.firstStart;
        Gold_manager::stamina = c.progress == ShopFull ? 100 : 0;
        Gold_manager::revival = c.progress == ShopFull ? 3 : 0;
        platform::Prefs::deleteKey("shop_welcome_seen");
        LevelComplete::boole = {};
        LevelComplete::boole[0] = c.progress == Level1Finished;  // the shop's welcome shows until it is seen
        scene.loadScene("BrindlexDemo");
        scene.run(2.0f);
        for (const char* path : c.clicks) {
            ASSERT_TRUE(scene.events.click(scene.object(path))) << path;
            scene.run(0.5f);
        }
        for (const char* key : c.keys) {
            (void)key;
            platform::Keyboard::set(platform::Key::Right, true);
            scene.frame();
            platform::Keyboard::set(platform::Key::Right, false);
            scene.run(1.0f);
        }
        scene.run(6.0f);  // the "+" amounts have faded
        checkScreen();
    }
}

// The revive offer says what its number counts, beside it.
TEST_F(ScreenTextsTest, TheReviveOfferLabelsItsCount) {
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        Gold_manager::revival = held;
        scene.loadScene("DawnColonnade");
        scene.run(0.5f);
        auto& checkpoints = scene.component<CheckPointSystem>("CheckPoints");
        checkpoints.boolCheckPoints[0] = true;
        scene.component<RevivePanel>("LevelCanvas/RevivePanel").OnRevivePanel();
        scene.frame();
        checkScreen();
        const std::string& count = scene.component<platform::Text>("LevelCanvas/RevivePanel/Count").text;
        EXPECT_EQ(count, std::to_string(held));
        EXPECT_TRUE(drawn("Revival items held:")) << "the count's label is on show";
        EXPECT_TRUE(drawn(count));
    }
}

// The soul gauge's caption stands on a dark strip of its own, so it reads over any world's fog.
TEST_F(ScreenTextsTest, TheSoulGaugeCaptionReadsOverTheTrack) {
    scene.loadScene("Arena");
    scene.run(0.5f);
    const std::string& caption = scene.component<platform::Text>("Canvas/SoulBar/Label").text;
    const auto& items = builder.build(scene.world, {1280, 720}).ui;
    std::size_t at = items.size();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == &caption) at = i;
    ASSERT_LT(at, items.size()) << "the caption is drawn";
    const glm::vec4 inked = ink.lay(items[at]).ink;
    const platform::UiItem* backing = nullptr;
    for (std::size_t i = 0; i < at; ++i)
        if (items[i].kind != platform::UiItem::Kind::Text &&
            test::TextInk::inside(inked, items[i].rect, 0.0f))
            backing = &items[i];
    ASSERT_NE(backing, nullptr) << "something is drawn under the whole caption";
    EXPECT_GE(backing->color.a, 0.75f);
    // the strip over the brightest fog there is, white, against the caption's colour
    const glm::vec3 under = glm::mix(glm::vec3(1.0f), glm::vec3(backing->color), backing->color.a);
    const auto luminance = [](glm::vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const float text = luminance(glm::vec3(items[at].color)), strip = luminance(under);
    EXPECT_GE((std::max(text, strip) + 0.05f) / (std::min(text, strip) + 0.05f), 4.5f) << "contrast";
}

// The experience bar shows its numbers, and the level-up panel the level reached and what it opens.
TEST_F(ScreenTextsTest, TheExperienceBarAndTheLevelUpSayTheirNumbers) {
    Xp_manager::firstTime = false;
    Xp_manager::levelNum = 3;
    Xp_manager::inBetweenValue = 350;
    Xp_manager::maxValue = 7000;
    scene.loadScene("BrindlexDemo");
    scene.run(0.5f);
    EXPECT_EQ(scene.component<platform::Text>("Canvas/XpBar/Numbers").text, "350 / 7000 XP");
    EXPECT_TRUE(drawn("350 / 7000 XP"));
    checkScreen();

    Xp_manager::awardValue = 7000;  // one level's worth and more: to level 4, which opens level 3
    scene.loadScene("BrindlexDemo");
    for (int i = 0; i < 600 && !scene.object("Canvas/LevelUp").activeInHierarchy(); ++i) scene.frame();
    scene.frame();
    ASSERT_TRUE(scene.object("Canvas/LevelUp").activeInHierarchy());
    const std::string& said = scene.component<platform::Text>("Canvas/LevelUp/Text").text;
    EXPECT_NE(said.find("level 4"), std::string::npos) << said;
    EXPECT_NE(said.find("Level 3"), std::string::npos) << said;
    EXPECT_NE(said.find("1st place in level 2"), std::string::npos) << "what else level 3 asks for: " << said;

    checkScreen();
    scene.run(0.5f);
    const std::string numbers = scene.component<platform::Text>("Canvas/XpBar/Numbers").text;
    EXPECT_EQ(numbers,
              "350 / " + std::to_string(scene.component<XPsystem>("Canvas/XpBar").GetMaxValue()) + " XP");

    // a first finish of level 1 takes a new player up two levels at once: the news names what both opened
    scene.loadScene("Training");  // the menu's bar keeps its state in the registry as it goes
    Xp_manager::levelNum = 1;
    Xp_manager::inBetweenValue = 0;
    Xp_manager::maxValue = 1000;
    Xp_manager::fillAmount = 0.0f;
    Xp_manager::awardValue = 6500;
    scene.loadScene("BrindlexDemo");
    for (int i = 0; i < 600 && scene.component<XPsystem>("Canvas/XpBar").GetLevel() < 3; ++i) scene.frame();
    scene.run(0.5f);
    ASSERT_EQ(scene.component<XPsystem>("Canvas/XpBar").GetLevel(), 3);
    const std::string& news = scene.component<platform::Text>("Canvas/LevelUp/Text").text;
    EXPECT_NE(news.find("level 3"), std::string::npos) << news;
    EXPECT_NE(news.find("Level 2 (with 1st place in level 1)"), std::string::npos) << news;
}

// The training's lessons and the menu's ad strip read whole at every text size: no line wrapped out of a
// text's rectangle, no more lines than it has room for, and no word left alone on a line of its own.
TEST_F(ScreenTextsTest, TheLessonsAndTheAdStripReadOnBalancedLinesAtEveryTextSize) {
    const struct {
        const char* scene;
        const char* show;
        const char* text;
        std::size_t mostLines;
    } cases[] = {
        {"Training", "TrainingCanvas/Overlay/Steps/Step1", "TrainingCanvas/Overlay/Steps/Step1/Keys", 2},
        {"Training", "TrainingCanvas/Overlay/Steps/Step2", "TrainingCanvas/Overlay/Steps/Step2/Keys", 2},
        {"Training", "TrainingCanvas/Overlay/Steps/Step3", "TrainingCanvas/Overlay/Steps/Step3/Keys", 2},
        {"Training", "TrainingCanvas/Overlay/Steps/Step3", "TrainingCanvas/Overlay/Steps/Step3/Instruction",
         3},
        {"Training", "TrainingCanvas/Overlay/Steps/Step4", "TrainingCanvas/Overlay/Steps/Step4/Keys", 2},
        {"BrindlexDemo", "AdCanvas/Banner", "AdCanvas/Banner/Label", 1},
    };
    for (const auto& c : cases) {
        for (const float size : {1.0f, 1.25f, 1.5f}) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(int(size * 100)) + " %");
            Xp_manager::firstTime = false;
            scene.loadScene(c.scene);
            scene.frame();
            const auto show = [&] {
                for (platform::GameObject* o = &scene.object(c.show); o; o = o->parent()) o->setActive(true);
            };
            show();
            platform::Text::sizeScale = size;
            scene.frame();
            show();  // as it stands while shown, whatever its first frame changed
            const std::string& said = scene.component<platform::Text>(c.text).text;
            const platform::UiItem* item = nullptr;
            for (const platform::UiItem& i : builder.build(scene.world, {1280, 720}).ui)
                if (i.text == &said) item = &i;
            ASSERT_NE(item, nullptr) << "drawn: \"" << said << "\"";
            const test::TextInk::Laid laid = ink.lay(*item);
            EXPECT_TRUE(test::TextInk::inside(laid.ink, item->rect, 2.0f))
                << "\"" << said << "\" runs out of its rectangle (" << laid.lines << " lines)";
            EXPECT_LE(laid.lines, c.mostLines) << said << " at " << laid.fontSize << " px";
            const auto [shortest, longest] =
                std::minmax_element(laid.lineWidths.begin(), laid.lineWidths.end());
            EXPECT_GE(*shortest, 0.3f * *longest)
                << "\"" << said << "\": a line of " << *shortest << " px beside one of " << *longest << " px";
        }
    }
    platform::Text::sizeScale = 1.0f;
}

}  // namespace
