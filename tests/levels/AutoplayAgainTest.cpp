// The bot plays a level however it was entered: a level played again from its win panel, and the next
// level, are played through to their finish as the first one was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

struct Case {
    const char* button;  // on the win panel, pressed once the bot has finished the level
    const char* sceneAfter;
    int fps;
    int seed;
    // 0: the run starts in level 1; else the level played from the menu's carousel, with a save that opens
    // it and the next one (the next level's lock asks for first place on the board of the one finished)
    int card = 0;
};

const char* const kSaveOpeningLevels3And4 =
    "levelNum=6 maxValue=24800 recrods1=0.3 recrods2=0.3 firstPlay=false";

class AutoplayAgainTest : public ::testing::TestWithParam<Case> {};

TEST_P(AutoplayAgainTest, TheBotFinishesTheLevelEnteredFromTheWinPanel) {
    const Case& c = GetParam();
    const TempDir dir;
    if (c.card) {
        ASSERT_TRUE(test::writeSave(dir.path(), kSaveOpeningLevels3And4));
    }
    // the bot finishes level 1 in under two and a half minutes, and any level in three
    const std::string click = std::string(R"({"t": )") + (c.card ? "200" : "150") +
                              R"(, "click": "LevelCanvas/WinPanel/Buttons/)" + c.button + R"("})";
    const test::ScriptedRun run = test::scriptedRun(
        dir.path(), c.card ? "BrindlexDemo" : "DawnColonnade", c.card ? 390 : 340,
        "[" + (c.card ? test::playCardFromTheMenu(c.card) + ", " : std::string()) + click + "]",
        "--autoplay --fps " + std::to_string(c.fps) + " --seed " + std::to_string(c.seed));
    ASSERT_EQ(run.program.status, 0) << run.program.output;
    EXPECT_EQ(run.state["scene"]["name"], c.sceneAfter);
    const auto& log = run.state["log"];
    const auto finishes = std::count_if(log.begin(), log.end(), [](const auto& line) {
        return line.template get<std::string>().rfind("AWARDING", 0) == 0;
    });
    EXPECT_EQ(finishes, 2) << "both levels finished; the runner ended at " << run.state["runner"]["position"];
    EXPECT_TRUE(run.state["runner"]["live"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Entered, AutoplayAgainTest,
                         ::testing::Values(Case{"Playagain", "DawnColonnade", 60, 1},
                                           Case{"Playagain", "DawnColonnade", 144, 7},
                                           Case{"Playagain", "DawnColonnade", 30, 19},
                                           Case{"NextLevel", "SunkenCliffs", 60, 3, 3}));

}  // namespace
