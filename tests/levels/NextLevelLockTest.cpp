// The win panel's Next level obeys the next level's card: it opens only when the player level, with the
// experience the finish has just booked, reaches the card's and the player holds first place on the
// finished level's board; locked, it says what is missing and a click on it stays on the panel.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

const char* const kNextLevel = "LevelCanvas/WinPanel/Buttons/NextLevel";
const char* const kNeeds = "LevelCanvas/WinPanel/NextLevelNeeds";

struct Case {
    const char* name;
    const char* save;   // fields of the save file the run starts with; empty: a first start
    int card;           // played from the menu's carousel; 0: the run starts in level 1 itself
    double finishedBy;  // seconds into the run by which the bot has finished the level
    const char* sceneAfterTheClick;
    const char* needs;  // the line under the buttons
    const char* label;  // on the button
};

// The level 3 card asks for player level 4 and first place on level 2's board, the level 4 card for level 6
// and first place on level 3's; a stored time of 0.30 holds first place. Level 3 pays 17000 experience,
// and level 5's threshold is 17800.
const Case kCases[] = {
    {"AFirstFinishOfLevel1", "", 0, 150, "DawnColonnade", "Level 2 needs 1st place on this level's board",
     "Locked"},
    {"ThePendingExperienceReachesTheLevel",
     "levelNum=5 inBetweenValue=1000 maxValue=17800 recrods1=0.3 recrods2=0.3", 3, 200, "SunkenCliffs", "",
     "Next level"},
    {"ThePlayerLevelFallsShort", "levelNum=5 inBetweenValue=0 maxValue=17800 recrods1=0.3 recrods2=0.3", 3,
     200, "LanternRoad", "Level 4 needs player level 6", "Locked"},
    {"AnotherRowHoldsFirstPlace", "levelNum=6 inBetweenValue=0 maxValue=24800 recrods1=0.3", 3, 200,
     "LanternRoad", "Level 4 needs 1st place on this level's board", "Locked"},
    {"BothAreMissing", "levelNum=5 inBetweenValue=0 maxValue=17800 recrods1=0.3", 3, 200, "LanternRoad",
     "Level 4 needs player level 6 and 1st place on this level's board", "Locked"},
};

class NextLevelLockTest : public ::testing::TestWithParam<Case> {};

const nlohmann::json& watched(const test::ScriptedRun& run, const std::string& path) {
    return run.state["objects"][path]["components"];
}

TEST_P(NextLevelLockTest, NextLevelOpensByTheNextCardsRule) {
    const Case& c = GetParam();
    const TempDir dir;
    if (*c.save) {
        ASSERT_TRUE(test::writeSave(dir.path(), std::string(c.save) + " firstPlay=false"));
    }
    const std::string click =
        R"({"t": )" + std::to_string(c.finishedBy) + R"(, "click": ")" + kNextLevel + R"("})";
    // the panel as the click found it, before anything else happened: a second later
    const test::ScriptedRun run = test::scriptedRun(
        dir.path(), c.card ? "BrindlexDemo" : "DawnColonnade", c.finishedBy + 1,
        "[" + (c.card ? test::playCardFromTheMenu(c.card) + ", " : std::string()) + click + "]",
        std::string("--autoplay --watch ") + kNextLevel + "/Label --watch " + kNeeds + " --watch " +
            kNextLevel);
    ASSERT_EQ(run.program.status, 0) << run.program.output;
    EXPECT_EQ(run.state["scene"]["name"], c.sceneAfterTheClick);
    if (std::string(c.sceneAfterTheClick) != run.state["scene"]["name"].get<std::string>()) return;
    if (!*c.needs) return;  // the next level has started
    EXPECT_EQ(watched(run, kNeeds)["Text"]["text"], c.needs);
    EXPECT_EQ(watched(run, std::string(kNextLevel) + "/Label")["Text"]["text"], c.label);
    EXPECT_FALSE(watched(run, kNextLevel)["Button"]["interactable"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Finishes, NextLevelLockTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
