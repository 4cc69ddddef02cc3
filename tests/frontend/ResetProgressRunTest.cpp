// Reset progress played as a player does it, in scripted runs of the menu: confirmed in the settings, then
// the app closed and started again. What is left must be a first start's save, with the old save beside it.
#include <gtest/gtest.h>

#include <string>

#include "frontend/SettingsController.h"
#include "platform/storage/FileStore.h"
#include "progression/BestRuns.h"
#include "support/ProgramRun.h"
#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* const kQuitSoon = R"([{"t": 1, "app": "quit"}])";

const char* const kResetThenQuit = R"([
    {"t": 1.0, "click": "Canvas/MainPage/Settings"},
    {"t": 1.2, "click": "Canvas/Settings/Main/Reset"},
    {"t": 1.4, "click": "Canvas/Settings/AreYouSure/Yes"},
    {"t": 2.5, "app": "quit"}])";

// `soulrun save show` of the save in `folder`.
std::string savedFields(const fs::path& folder) {
    const test::ProgramResult shown = test::runProgram("save show --data-dir " + folder.string());
    EXPECT_EQ(shown.status, 0) << shown.output;
    return shown.output;
}

test::ScriptedRun menuRun(const fs::path& folder, const char* events, const std::string& more = "") {
    return test::scriptedRun(folder, "BrindlexDemo", 3, events, more);
}

TEST(ResetProgressRun, LeavesAFirstStartsSaveInTheMenuAndAfterARestart) {
    const TempDir fresh, played;
    ASSERT_EQ(menuRun(fresh.path(), kQuitSoon).program.status, 0);
    const std::string firstStart = savedFields(fresh.path());

    // a finished level keeps its best run, which the reset takes away with the rest
    ASSERT_EQ(test::scriptedRun(played.path(), "ReplayLevelTest", 10, "[]", "--autoplay").program.status, 0);
    const fs::path bestRuns = played.path() / BestRuns::folderName;
    ASSERT_TRUE(fs::exists(bestRuns / "ReplayLevelTest.ghost"));

    const fs::path save = played.path() / "Data.d";
    ASSERT_EQ(test::runProgram("save write " + save.string() +
                               " currentGold=4321 revival=2 stamina=40 Xp=900 levelNum=6 inBetweenValue=700"
                               " maxValue=19200 fillAmount=0.25 ArenaRecord=812 ads=true firstPlay=false"
                               " timesToShowAds=7 levelComplete1=true levelComplete2=true recrods1=1.2")
                  .status,
              0);
    const auto before = platform::storage::readFile(save);
    ASSERT_TRUE(before);

    const test::ScriptedRun reset = menuRun(played.path(), kResetThenQuit, "--watch Canvas/XpBar");
    ASSERT_EQ(reset.program.status, 0) << reset.program.output;
    const auto& bar = reset.state["objects"]["Canvas/XpBar"]["components"]["XPsystem"];
    EXPECT_EQ(bar["_level"], 1) << "the running menu shows a first start's level";
    EXPECT_EQ(bar["_inBetweenValue"], 0);
    EXPECT_EQ(reset.state["registry"]["Xp_manager"]["levelNum"], 1);
    EXPECT_EQ(savedFields(played.path()), firstStart) << "quit right after the reset";
    EXPECT_TRUE(fs::is_empty(bestRuns)) << "the best runs go with the progress";
    EXPECT_EQ(platform::storage::readFile(played.path() / SettingsController::backupName), before)
        << "the save from before the reset is kept beside the new one";

    ASSERT_EQ(menuRun(played.path(), kQuitSoon).program.status, 0);
    EXPECT_EQ(savedFields(played.path()), firstStart) << "started again and quit";
}

}  // namespace
