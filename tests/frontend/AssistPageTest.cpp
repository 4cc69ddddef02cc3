// The settings' assist page: each switch steps through its values, says how it stands, takes effect at
// once (the game's clock, the interface's text) and is in the settings file for the next start.
#include "frontend/AssistPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Time.h"
#include "platform/storage/PlaySettings.h"
#include "platform/ui/Text.h"
#include "support/FileText.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

using platform::PlaySettings;

class AssistPageTest : public testing::Test {
  protected:
    // The settings and their file path are global, so both are set before the page opens, with the
    // path pointing into this test's own directory.
    void SetUp() override {
        PlaySettings::current() = {};
        PlaySettings::file() = dir / "config.json";
        // The file starts with a key the page does not own, which its writes must keep. The stream
        // is a temporary, closed at the end of this statement, so the text is on disk before
        // anything reads it.
        std::ofstream(dir / "config.json") << R"({"privacyPolicyUrl": "https://b.example/"})";
        scene.load(R"({"objects": [
            {"name": "Main"},
            {"name": "Page", "active": false, "components": [{"type": "AssistPage", "mainPage": "Main",
               "gameSpeedLabel": "./Speed", "keepPromptsLabel": "./Prompts", "reduceMotionLabel": "./Motion",
               "textSizeLabel": "./Size", "note": "./Note"}],
             "children": [{"name": "Speed", "components": [{"type": "Text"}]},
                          {"name": "Prompts", "components": [{"type": "Text"}]},
                          {"name": "Motion", "components": [{"type": "Text"}]},
                          {"name": "Size", "components": [{"type": "Text"}]},
                          {"name": "Note", "components": [{"type": "Text"}]}]}]})");
        page = scene.object("Page").getComponent<AssistPage>();
        // The page starts inactive, so the test opens it as the main page would; the frame after
        // it lets the scene settle before the labels are read.
        page->Open();
        scene.frame();
    }
    // Clearing the settings is not enough, as the clock's speed and the text's scale are global
    // too: apply() with the defaults puts them back for the next test.
    void TearDown() override {
        PlaySettings::current() = {};
        PlaySettings::file().clear();
        AssistPage::apply(PlaySettings{});
    }
    std::string label(const char* name) {
        return scene.component<platform::Text>("Page/" + std::string(name)).text;
    }
    // Reads the file afresh instead of trusting the settings in memory, so a switch that was
    // applied but not written is noticed.
    PlaySettings onDisk() {
        std::string error;
        PlaySettings read = platform::readPlaySettings(dir / "config.json", error);
        EXPECT_TRUE(error.empty()) << error;
        return read;
    }

    // Members are destroyed in reverse order, so the directory outlives the scene that works with
    // files in it.
    TempDir dir;
    test::TestScene scene;
    AssistPage* page = nullptr;
};

TEST_F(AssistPageTest, OpensOverTheMainPageAndGoesBack) {
    EXPECT_FALSE(scene.object("Main").activeSelf());
    EXPECT_TRUE(scene.object("Page").activeSelf());
    EXPECT_EQ(label("Speed"), "Game speed: 100%");
    EXPECT_EQ(label("Prompts"), "Keep the move prompts: Off");
    EXPECT_EQ(label("Motion"), "Reduce motion: Off");
    EXPECT_EQ(label("Size"), "Text size: 100%");
    EXPECT_EQ(label("Note"), "Assist is off");
    page->Close();
    EXPECT_TRUE(scene.object("Main").activeSelf());
    EXPECT_FALSE(scene.object("Page").activeSelf());
}

TEST_F(AssistPageTest, EverySwitchTakesEffectAtOnceAndIsInTheFileForTheNextStart) {
    // The cases run in order on one page, and each expects what the earlier presses left behind:
    // the prompts go off while motion is still reduced from the row before. Moving a row means
    // changing the rows after it.
    struct Case {
        const char* press;
        std::function<void(AssistPage&)> operation;
        const char* label;
        const char* shows;
        PlaySettings after;
        // Whether the note says that assist is on. A speed below 100 or kept prompts count;
        // reduced motion and larger text do not, so {100, false, true, 150} still reads as off.
        bool assisted;
    } cases[] = {
        {"game speed", &AssistPage::GameSpeed, "Speed", "Game speed: 90%", {90, false, false, 100}, true},
        {"game speed", &AssistPage::GameSpeed, "Speed", "Game speed: 80%", {80, false, false, 100}, true},
        {"game speed", &AssistPage::GameSpeed, "Speed", "Game speed: 70%", {70, false, false, 100}, true},
        {"game speed", &AssistPage::GameSpeed, "Speed", "Game speed: 60%", {60, false, false, 100}, true},
        {"game speed", &AssistPage::GameSpeed, "Speed", "Game speed: 100%", {100, false, false, 100}, false},
        {"prompts",
         &AssistPage::KeepPrompts,
         "Prompts",
         "Keep the move prompts: On",
         {100, true, false, 100},
         true},
        {"motion", &AssistPage::ReduceMotion, "Motion", "Reduce motion: On", {100, true, true, 100}, true},
        {"prompts",
         &AssistPage::KeepPrompts,
         "Prompts",
         "Keep the move prompts: Off",
         {100, false, true, 100},
         false},
        {"text size", &AssistPage::TextSize, "Size", "Text size: 125%", {100, false, true, 125}, false},
        {"text size", &AssistPage::TextSize, "Size", "Text size: 150%", {100, false, true, 150}, false},
        {"text size", &AssistPage::TextSize, "Size", "Text size: 100%", {100, false, true, 100}, false},
        {"motion",
         &AssistPage::ReduceMotion,
         "Motion",
         "Reduce motion: Off",
         {100, false, false, 100},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        c.operation(*page);
        EXPECT_EQ(label(c.label), c.shows);
        EXPECT_EQ(PlaySettings::current(), c.after);
        EXPECT_EQ(onDisk(), c.after) << "written at once";
        EXPECT_EQ(label("Note") != "Assist is off", c.assisted);
        // at once: the next frame runs at the new speed, the interface's text at the new size
        EXPECT_FLOAT_EQ(platform::Text::sizeScale, static_cast<float>(c.after.textSize) / 100.0f);
        // The game's clock is measured over one frame of 0.1 s: at 90% it must advance by 0.09 s,
        // at 60% by 0.06 s.
        const double before = platform::Time::time;
        scene.frame(0.1f);
        EXPECT_NEAR(platform::Time::time - before, 0.1 * c.after.gameSpeed / 100.0, 1e-6);
    }
    EXPECT_NE(test::fileText(dir / "config.json").find("https://b.example/"), std::string::npos)
        << "the advertising settings beside them are kept";
}

TEST_F(AssistPageTest, TheNextStartReadsTheFileAndADamagedOneIsLeftAlone) {
    // Two presses take the speed from 100 to 80 and one takes the text to 125. The memory is then
    // reset to the defaults, so the values expected after load() can only have come from the file.
    page->GameSpeed();
    page->GameSpeed();
    page->TextSize();
    PlaySettings::current() = {};
    AssistPage::apply(PlaySettings{});
    std::string warning;
    AssistPage::load(warning);
    EXPECT_TRUE(warning.empty()) << warning;
    EXPECT_EQ(PlaySettings::current(), (PlaySettings{80, false, false, 125}));
    EXPECT_FLOAT_EQ(platform::Time::playSpeed, 0.8f);
    EXPECT_FLOAT_EQ(platform::Text::sizeScale, 1.25f);

    // Cut off after the second key. The speed of 80 before the break is not used: all settings
    // fall back to the defaults together.
    const std::string damaged = R"({"gameSpeed": 80, "privacyPolicyUrl": )";
    std::ofstream(dir / "config.json") << damaged;
    AssistPage::load(warning);
    EXPECT_EQ(PlaySettings::current(), PlaySettings{}) << "the defaults hold";
    EXPECT_NE(warning.find("config.json: not valid JSON"), std::string::npos) << warning;
    page->ReduceMotion();  // still takes effect for this run
    EXPECT_TRUE(PlaySettings::current().reduceMotion);
    EXPECT_EQ(test::fileText(dir / "config.json"), damaged) << "the player's file is not written over";
}

}  // namespace
