// Every panel of the menu and the levels at the largest text size: each button and each text lies inside
// the screen, no two texts drawn at once cover each other, and a text beside a button of its panel keeps
// clear of it. The texts are measured with the game's own font and layout, at the size the renderer gives
// them (as large as their rectangle holds, never below their own size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/BestRunCard.h"
#include "frontend/ControlsPage.h"
#include "frontend/MenuController.h"
#include "platform/backend/gl/FontAtlas.h"
#include "platform/backend/gl/FontFile.h"
#include "platform/backend/gl/TextLayout.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/DrawListBuilder.h"
#include "player/Controls.h"
#include "progression/DataRecord.h"
#include "progression/MiniMagazineController.h"
#include "progression/Registry.h"
#include "progression/XPsystem.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace {

const glm::vec2 kScreen{1280.0f, 720.0f};
constexpr float kLargestTextSize = 1.5f;
// Measures come from one atlas, scaled: the font's measures are linear in its size.
constexpr float kMeasuredAt = 64.0f;
// Rectangles worked out from scaled reference pixels may stand out by a fraction of a pixel.
constexpr float kSlack = 1.0f;
// The least room between a text and a button it is not written on, in screen pixels: closer, the text
// reads as the button's own.
constexpr float kRoomBesideButtons = 6.0f;

struct Panel {
    const char* scene;
    const char* name;
    std::vector<const char*> show;  // in this order, each with its parents
    std::vector<const char*> hide;
    // the text sizes it is laid out at; none: the largest alone
    std::vector<float> textSizes = {};
};

const char* const kTrainingCard = "Canvas/Choice/Viewport/Content/Lvl0 Canvas";

const char* const kLevels[] = {"DawnColonnade", "CrystalHollow", "LanternRoad", "SunkenCliffs", "EmberSpire"};

std::vector<Panel> panels() {
    std::vector<Panel> list = {
        {"BrindlexDemo", "MainMenu", {}, {}},
        {"BrindlexDemo", "PlayPanel", {"Canvas/PlayPanel"}, {}},
        {"BrindlexDemo", "LevelChoice", {"Canvas/Choice"}, {}},
        // a level finished, with its fastest finish kept: the sign, the time and the button along the top
        {"BrindlexDemo",
         "FinishedCard",
         {"Canvas/Choice", "Canvas/Choice/Viewport/Content/Lvl0 Canvas/Finished",
          "Canvas/Choice/Viewport/Content/Lvl0 Canvas/Art/BestTime",
          "Canvas/Choice/Viewport/Content/Lvl0 Canvas/Art/BestRun/Watch"},
         {},
         {1.0f, 1.25f, 1.5f}},
        {"BrindlexDemo", "Leaderboard", {"Canvas/Records"}, {}},
        {"BrindlexDemo", "Settings", {"Canvas/Settings"}, {}},
        {"BrindlexDemo",
         "HowToPlay",
         {"Canvas/Settings", "Canvas/Settings/Manual"},
         {"Canvas/Settings/Main"}},
        {"BrindlexDemo", "ResetQuestion", {"Canvas/Settings", "Canvas/Settings/AreYouSure"}, {}},
        {"BrindlexDemo",
         "AssistAndDisplay",
         {"Canvas/Settings", "Canvas/Settings/Assist"},
         {"Canvas/Settings/Main"}},
        {"BrindlexDemo",
         "Controls",
         {"Canvas/Settings", "Canvas/Settings/Controls"},
         {"Canvas/Settings/Main"}},
        {"BrindlexDemo", "Shop", {"Canvas/Shop"}, {}},
        {"BrindlexDemo", "ShopRefusal", {"Canvas/Shop"}, {"Canvas/Shop/Plate"}},
        {"BrindlexDemo",
         "ControlsOnTheMouse",
         {"Canvas/Settings", "Canvas/Settings/Controls"},
         {"Canvas/Settings/Main"}},
        {"BrindlexDemo",
         "ControlsOnTheArrows",
         {"Canvas/Settings", "Canvas/Settings/Controls"},
         {"Canvas/Settings/Main"}},
        {"BrindlexDemo", "LevelUp", {"Canvas/LevelUp"}, {}},
        {"BrindlexDemo", "LevelUpOpensALevel", {"Canvas/LevelUp"}, {}, {1.0f, 1.25f, 1.5f}},
        {"BrindlexDemo", "QuitQuestion", {"Canvas/QuitQuestion"}, {"Canvas/MainPage"}},
        {"BrindlexDemo", "Consent", {"Canvas/Consent"}, {}},
        {"BrindlexDemo", "Loading", {"Canvas/Loading"}, {}},
        {"Arena", "ArenaPlay", {}, {}},
        {"Arena", "ArenaPause", {"ArenaCanvas/PauseFade", "ArenaCanvas/PausePanel"}, {}},
        {"Arena",
         "ArenaLose",
         {"ArenaCanvas/LoseFade", "ArenaCanvas/LosePanel", "ArenaCanvas/LosePanel/TextNEWRECORD",
          "ArenaCanvas/LosePanel/Tips/Jump"},
         {"ArenaCanvas/Prompts/Intro"}},
        {"Arena", "ArenaCountdown", {"ArenaCanvas/Countdown"}, {}},
        {"Training", "TrainingStep1", {"TrainingCanvas/Overlay", "TrainingCanvas/Overlay/Steps/Step1"}, {}},
        {"Training",
         "TrainingStep2",
         {"TrainingCanvas/Overlay", "TrainingCanvas/Overlay/Steps/Step2"},
         {"TrainingCanvas/Overlay/Steps/Step1"}},
        {"Training",
         "TrainingStep3",
         {"TrainingCanvas/Overlay", "TrainingCanvas/Overlay/Steps/Step3"},
         {"TrainingCanvas/Overlay/Steps/Step1"}},
        {"Training",
         "TrainingStep4",
         {"TrainingCanvas/Overlay", "TrainingCanvas/Overlay/Steps/Step4"},
         {"TrainingCanvas/Overlay/Steps/Step1"}},
        {"Training", "TrainingDone", {"TrainingCanvas/Done"}, {}},
        {"Training", "TrainingLose", {"TrainingCanvas/LosePanel"}, {}},
    };
    for (const char* level : kLevels) {
        list.push_back({level, "Play", {}, {}});
        list.push_back({level, "Pause", {"LevelCanvas/PauseFade", "LevelCanvas/PausePanel"}, {}});
        list.push_back({level,
                        "Lose",
                        {"LevelCanvas/LoseFade", "LevelCanvas/LosePanel", "LevelCanvas/LosePanel/Tips/Hold"},
                        {}});
        list.push_back({level,
                        "ReviveWithAnItem",
                        {"LevelCanvas/LoseFade", "LevelCanvas/LosePanel", "LevelCanvas/LosePanel/Tips/Hold",
                         "LevelCanvas/RevivePanel"},
                        {}});
        list.push_back({level,
                        "ReviveWithAVideo",
                        {"LevelCanvas/LoseFade", "LevelCanvas/LosePanel", "LevelCanvas/LosePanel/Tips/Jump",
                         "LevelCanvas/RevivePanel", "LevelCanvas/RevivePanel/Video"},
                        {"LevelCanvas/RevivePanel/Yes"}});
        list.push_back(
            {level, "Win", {"LevelCanvas/WinFade", "LevelCanvas/Victory", "LevelCanvas/WinPanel"}, {}});
        list.push_back({level,
                        "Countdown",
                        {"LevelCanvas/Countdown", "LevelCanvas/Countdown/Two"},
                        {"LevelCanvas/Countdown/Three", "LevelCanvas/Countdown/One"}});
        for (const char* prompt : {"LevelCanvas/Prompts/Intro", "LevelCanvas/Prompts/Jump",
                                   "LevelCanvas/Prompts/Slide", "LevelCanvas/Prompts/Hold"})
            list.push_back({level, prompt + 20, {prompt}, {}});  // after "LevelCanvas/Prompts/"
    }
    return list;
}

// The drawn extent of one text: the ink of its glyphs, in screen pixels (y downwards).
struct DrawnText {
    std::string text;
    glm::vec4 box;         // x0, y0, x1, y1
    std::size_t item = 0;  // its place in the draw list
};

bool opaqueOver(const platform::UiItem& item, const glm::vec4& region) {
    if (item.kind == platform::UiItem::Kind::Text || item.color.a < 0.99f) return false;
    if (item.fill != platform::FillMethod::None && item.fillAmount < 1.0f) return false;
    const glm::vec4& r = item.rect;
    return r.x <= region.x && r.y <= region.y && r.x + r.z >= region.z && r.y + r.w >= region.w;
}

// Whether the two texts meet where both can be seen: an opaque panel drawn between them covers the place.
bool overlapSeen(const DrawnText& below, const DrawnText& above, const platform::DrawList& list) {
    const glm::vec4 region{std::max(below.box.x, above.box.x), std::max(below.box.y, above.box.y),
                           std::min(below.box.z, above.box.z), std::min(below.box.w, above.box.w)};
    if (region.z - region.x <= kSlack || region.w - region.y <= kSlack) return false;
    for (std::size_t i = below.item + 1; i < above.item; ++i)
        if (opaqueOver(list.ui[i], region)) return false;
    return true;
}

// A shade over the whole screen, which puts what is under it behind the panels over it.
bool shade(const platform::UiItem& item) {
    const glm::vec4& r = item.rect;
    return item.kind != platform::UiItem::Kind::Text && item.color.a >= 0.3f && r.x <= kSlack &&
           r.y <= kSlack && r.x + r.z >= kScreen.x - kSlack && r.y + r.w >= kScreen.y - kSlack;
}

// An opaque picture drawn over part of a text, not all of it, with no shade between them: the text shows
// cut, or through the gaps around a panel meant to hide it. Returns the picture's place in the draw list,
// or 0.
std::size_t cutBy(const DrawnText& text, const platform::DrawList& list) {
    for (std::size_t i = text.item + 1; i < list.ui.size(); ++i) {
        const platform::UiItem& item = list.ui[i];
        if (shade(item)) return 0;
        if (item.kind == platform::UiItem::Kind::Text || item.color.a < 0.99f) continue;
        if (item.fill != platform::FillMethod::None && item.fillAmount < 1.0f) continue;
        const glm::vec4& r = item.rect;
        const glm::vec4 meet{std::max(text.box.x, r.x), std::max(text.box.y, r.y),
                             std::min(text.box.z, r.x + r.z), std::min(text.box.w, r.y + r.w)};
        if (meet.z - meet.x <= kSlack || meet.w - meet.y <= kSlack) continue;
        if (!opaqueOver(item, text.box)) return i;
    }
    return 0;
}

class Measures {
  public:
    Measures() {
        std::string error;
        const std::string fonts = (platform::ContentDirectory::path() / "fonts").string();
        EXPECT_TRUE(regular_.load(fonts + "/DejaVuSans.ttf", error)) << error;
        EXPECT_TRUE(bold_.load(fonts + "/DejaVuSans-Bold.ttf", error)) << error;
        EXPECT_TRUE(regularAtlas_.bake(regular_, kMeasuredAt, error)) << error;
        EXPECT_TRUE(boldAtlas_.bake(bold_, kMeasuredAt, error)) << error;
    }

    // As the renderer draws it: the fitted size, in whole pixels, then the lines.
    DrawnText drawn(const platform::UiItem& item) {
        const platform::FontAtlas& atlas = item.bold ? boldAtlas_ : regularAtlas_;
        float size = item.fontSize;
        if (item.smallestFontSize > 0.0f && item.smallestFontSize < size) {
            const float fit =
                layout_.fittingScale(*item.text, platform::ScaledMetrics(atlas, size / kMeasuredAt),
                                     item.rect, item.smallestFontSize / size);
            size = std::max(item.smallestFontSize, std::floor(size * fit));
        }
        const platform::ScaledMetrics metrics(atlas, size / kMeasuredAt);
        layout_.layout(*item.text, metrics, item.rect, item.align);
        // the ink of its glyphs, as the renderer places their quads
        const float scale = size / kMeasuredAt;
        glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const platform::TextLayout::Glyph& g : layout_.glyphs()) {
            platform::FontAtlas::Quad q;
            if (!atlas.quad(g.codepoint, g.pen / scale, q)) continue;
            q.rect *= scale;
            box = {std::min(box.x, q.rect.x), std::min(box.y, q.rect.y), std::max(box.z, q.rect.x + q.rect.z),
                   std::max(box.w, q.rect.y + q.rect.w)};
        }
        return {*item.text, box};
    }

  private:
    platform::FontFile regular_, bold_;
    platform::FontAtlas regularAtlas_, boldAtlas_;
    platform::TextLayout layout_;
};

bool inside(const glm::vec4& box) {
    return box.x >= -kSlack && box.y >= -kSlack && box.z <= kScreen.x + kSlack && box.w <= kScreen.y + kSlack;
}

// Two elements of one panel: they have a parent in common below the canvas (texts of a page shown through
// a translucent one over it are the page's business).
bool onOnePanel(const platform::GameObject& a, const platform::GameObject& b) {
    for (const platform::GameObject* x = a.parent(); x && x->parent(); x = x->parent())
        for (const platform::GameObject* y = &b; y; y = y->parent())
            if (x == y) return true;
    return false;
}

// A button shows unless an opaque panel drawn after its own picture covers it.
bool seen(const glm::vec4& button, const platform::DrawList& list) {
    const auto same = [&](const platform::UiItem& item) {
        const glm::vec4& r = item.rect;
        return item.kind != platform::UiItem::Kind::Text && std::abs(r.x - button.x) <= kSlack &&
               std::abs(r.y - button.y) <= kSlack && std::abs(r.x + r.z - button.z) <= kSlack &&
               std::abs(r.y + r.w - button.w) <= kSlack;
    };
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < list.ui.size(); ++i)
        if (same(list.ui[i])) drawn = i;
    for (std::size_t i = drawn + 1; i < list.ui.size(); ++i)
        if (opaqueOver(list.ui[i], button)) return false;
    return true;
}

// A text that is not the button's own (its ink is not inside it) and comes nearer to it than the room
// a text beside a button needs.
bool tooNear(const glm::vec4& text, const glm::vec4& button) {
    const bool onIt = text.x >= button.x - kSlack && text.y >= button.y - kSlack &&
                      text.z <= button.z + kSlack && text.w <= button.w + kSlack;
    if (onIt) return false;
    const float gapX = std::max(button.x - text.z, text.x - button.z);
    const float gapY = std::max(button.y - text.w, text.y - button.w);
    return std::max(gapX, gapY) < kRoomBesideButtons;
}

std::string boxText(const glm::vec4& b) {
    return "(" + std::to_string(int(b.x)) + ", " + std::to_string(int(b.y)) + ") to (" +
           std::to_string(int(b.z)) + ", " + std::to_string(int(b.w)) + ")";
}

void showPanel(test::TestScene& scene, const Panel& panel) {
    for (const char* path : panel.hide) scene.object(path).setActive(false);
    for (const char* path : panel.show) {
        // the panel with every parent above it
        std::vector<platform::GameObject*> chain;
        for (platform::GameObject* o = &scene.object(path); o; o = o->parent()) chain.push_back(o);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->setActive(true);
    }
}

// The menu's board shows its rows, one of them an assisted finish with its tag.
void fillTheBoard(test::TestScene& scene) {
    auto& menu = scene.component<MenuController>("Menu");
    DataRecord& board = *menu.dataRecord[0];
    board.insertTime(0.3f, true);
    board.insertTime(0.4f);
    menu.localRecord(board);
}

// A purchase without the gold for it: the shop says how much more is needed.
void refusePurchase(test::TestScene& scene) {
    scene.component<MiniMagazineController>("Canvas/Shop").BuyRevival();
}

// The controls page after the layout button was pressed this many times (the keys' one-hand layouts).
void chooseLayout(test::TestScene& scene, int presses) {
    for (int i = 0; i < presses; ++i) scene.component<ControlsPage>("Canvas/Settings/Controls").NextLayout();
}

// A card's line about the fastest finish, as BestRunCard writes it for a kept run with its ghost shown.
void keepABestRun(test::TestScene& scene) {
    const auto& card = scene.component<BestRunCard>(kTrainingCard);
    scene.component<platform::Text>(std::string(kTrainingCard) + "/Art/BestTime").text =
        card.bestText + "2:44.0" + card.ghostText;
}

// What a panel shows once the player has done something on it.
void playOn(test::TestScene& scene, const std::string& panel) {
    if (panel == "FinishedCard") keepABestRun(scene);
    // the level the news is of opens a story level, which asks for a first place too
    if (panel == "LevelUpOpensALevel") scene.component<XPsystem>("Canvas/XpBar").SetLevel(2);
    // the play button darkens the menu behind its panel
    if (panel == "PlayPanel") scene.component<MenuController>("Menu").FadeOn();
    if (panel == "Leaderboard") fillTheBoard(scene);
    if (panel == "ShopRefusal") refusePurchase(scene);
    if (panel == "ControlsOnTheArrows") chooseLayout(scene, 1);
    if (panel == "ControlsOnTheMouse") chooseLayout(scene, 2);
}

class PanelsFit : public testing::TestWithParam<Panel> {
  protected:
    void TearDown() override {
        platform::Text::sizeScale = 1.0f;
        ControlSettings::current() = ControlSettings();
        ControlSettings::changed();
    }
};

TEST_P(PanelsFit, EveryButtonAndTextIsOnTheScreenAndNoTwoTextsOverlapAtTheLargestTextSize) {
    const Panel& panel = GetParam();
    resetRegistryToInitial();
    // the consent question comes up over the menu of a first start only
    Xp_manager::firstTime = std::string(panel.name) == "Consent";
    test::TestScene scene;
    scene.loadScene(panel.scene);
    scene.frame();
    showPanel(scene, panel);
    playOn(scene, panel.name);
    const std::vector<float> sizes =
        panel.textSizes.empty() ? std::vector<float>{kLargestTextSize} : panel.textSizes;
    for (const float size : sizes) {
        SCOPED_TRACE("text size " + std::to_string(int(size * 100)) + " %");
        platform::Text::sizeScale = size;
        scene.frame();
        showPanel(scene, panel);  // as it stands while shown, whatever its first frame changed
        platform::DrawListBuilder builder;
        const platform::DrawList& list = builder.build(scene.world, kScreen);

        struct ShownButton {
            const platform::GameObject* object;
            glm::vec4 box;
        };
        std::vector<ShownButton> buttons;
        std::vector<std::pair<const std::string*, const platform::GameObject*>> textObjects;
        const std::vector<platform::GameObject*> roots = scene.world.roots();
        std::vector<const platform::GameObject*> open(roots.begin(), roots.end());
        while (!open.empty()) {
            const platform::GameObject* object = open.back();
            open.pop_back();
            if (!object->activeInHierarchy()) continue;
            // the carousel's cards are scrolled into view one at a time
            if (object->getComponent<platform::ScrollRect>()) continue;
            open.insert(open.end(), object->children().begin(), object->children().end());
            if (const auto* text = object->getComponent<platform::Text>())
                textObjects.emplace_back(&text->text, object);
            const auto* button = object->getComponent<platform::Button>();
            if (!button || !button->enabled()) continue;
            const glm::vec4 r = platform::UiLayout::screenRect(*object, kScreen);
            const glm::vec4 box{r.x, r.y, r.x + r.z, r.y + r.w};
            EXPECT_TRUE(inside(box)) << object->path() << ": the button at " << boxText(box)
                                     << " is off the screen";
            // as the draw list has it: y downwards
            buttons.push_back({object, glm::vec4{box.x, kScreen.y - box.w, box.z, kScreen.y - box.y}});
        }
        Measures measures;
        std::vector<DrawnText> texts;
        for (std::size_t i = 0; i < list.ui.size(); ++i) {
            const platform::UiItem& item = list.ui[i];
            if (item.kind != platform::UiItem::Kind::Text || !item.text || item.text->empty()) continue;
            DrawnText t = measures.drawn(item);
            t.item = i;
            if (t.box.z <= t.box.x) continue;  // blanks only
            // a card of the carousel beyond the screen's edge is scrolled to, not shown
            if (t.box.x >= kScreen.x || t.box.z <= 0.0f) continue;
            EXPECT_TRUE(inside(t.box))
                << "\"" << t.text << "\" at " << boxText(t.box) << " is off the screen";
            const auto owner = std::find_if(textObjects.begin(), textObjects.end(),
                                            [&](const auto& entry) { return entry.first == item.text; });
            for (const ShownButton& button : buttons)
                EXPECT_FALSE(owner != textObjects.end() && onOnePanel(*owner->second, *button.object) &&
                             seen(button.box, list) && tooNear(t.box, button.box))
                    << "\"" << t.text << "\" at " << boxText(t.box) << " runs into the button "
                    << button.object->path() << " at " << boxText(button.box);
            if (const std::size_t picture = cutBy(t, list))
                ADD_FAILURE() << "\"" << t.text << "\" at " << boxText(t.box)
                              << " is partly covered by a picture at "
                              << boxText({list.ui[picture].rect.x, list.ui[picture].rect.y,
                                          list.ui[picture].rect.x + list.ui[picture].rect.z,
                                          list.ui[picture].rect.y + list.ui[picture].rect.w});
            for (const DrawnText& other : texts)
                EXPECT_FALSE(overlapSeen(other, t, list))
                    << "\"" << t.text << "\" at " << boxText(t.box) << " covers \"" << other.text << "\" at "
                    << boxText(other.box);
            texts.push_back(std::move(t));
        }
        EXPECT_FALSE(texts.empty());
    }
}

bool meet(const glm::vec4& a, const glm::vec4& b) {
    return std::min(a.z, b.z) - std::max(a.x, b.x) > kSlack &&
           std::min(a.w, b.w) - std::max(a.y, b.y) > kSlack;
}

// A box in the draw list's way (y downwards) of an interface object.
glm::vec4 drawnBox(const platform::GameObject& object) {
    const glm::vec4 r = platform::UiLayout::screenRect(object, kScreen);
    return {r.x, kScreen.y - r.y - r.w, r.x + r.z, kScreen.y - r.y};
}

// A finished level with a run kept shows on its card the FINISHED mark, the best time with its ghost and
// (in the window) the button that watches it: none of them lies over another, nor over the level's name.
TEST(LevelCards, TheFinishedMarkTheBestTimeAndItsButtonKeepClearOfEachOther) {
    resetRegistryToInitial();
    Xp_manager::firstTime = false;
    test::TestScene scene;
    scene.loadScene("BrindlexDemo");
    scene.frame();
    const Panel cards{"BrindlexDemo", "FinishedCards", {"Canvas/Choice"}, {}};
    showPanel(scene, cards);
    scene.frame();
    std::vector<std::string> paths;
    for (int i = 0;; ++i) {
        const std::string path = "Canvas/Choice/Viewport/Content/Lvl" + std::to_string(i) + " Canvas";
        if (!scene.world.find(path)) break;
        paths.push_back(path);
        for (const char* part : {"/Finished", "/Art/BestTime", "/Art/BestRun/Watch"})
            scene.object(path + part).setActive(true);
        scene.component<platform::Text>(path + "/Art/BestTime").text = "BEST 12:59.9  \u00b7  GHOST";
    }
    ASSERT_FALSE(paths.empty());
    platform::DrawListBuilder builder;
    const platform::DrawList& list = builder.build(scene.world, kScreen);
    Measures measures;
    int drawn = 0;
    const auto ink = [&](const std::string& path) {
        const std::string* text = &scene.component<platform::Text>(path).text;
        for (const platform::UiItem& item : list.ui)
            if (item.kind == platform::UiItem::Kind::Text && item.text == text)
                return measures.drawn(item).box;
        return glm::vec4{0.0f};
    };
    for (const std::string& path : paths) {
        const glm::vec4 time = ink(path + "/Art/BestTime");
        // the carousel draws the card on show
        if (time == glm::vec4{0.0f}) continue;
        ++drawn;
        const glm::vec4 title = ink(path + "/Art/Title");
        const glm::vec4 mark = drawnBox(scene.object(path + "/Finished"));
        const glm::vec4 watch = drawnBox(scene.object(path + "/Art/BestRun/Watch"));
        EXPECT_FALSE(meet(time, mark)) << path << ": the best time " << boxText(time)
                                       << " lies under the FINISHED mark " << boxText(mark);
        EXPECT_FALSE(meet(watch, mark)) << path << ": the watch button lies under the FINISHED mark";
        EXPECT_FALSE(meet(time, watch)) << path << ": the best time runs into the watch button";
        for (const glm::vec4& part : {time, watch, mark})
            EXPECT_FALSE(meet(title, part))
                << path << ": the level's name " << boxText(title) << " meets " << boxText(part);
    }
    EXPECT_GT(drawn, 0) << "no card on show";
}

INSTANTIATE_TEST_SUITE_P(MenuAndLevels, PanelsFit, testing::ValuesIn(panels()), [](const auto& info) {
    return std::string(info.param.scene) + "_" + info.param.name;
});

}  // namespace
