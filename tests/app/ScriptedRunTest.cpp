// Scripted runs doing what a player does to the app: leaving it, coming back, closing it; and the dump's
// view of scene objects, the time scale and the preferences.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
    json state;
};

// Runs `soulrun run --headless` with an input script (JSON text) in a fresh data folder.
Outcome runScript(const std::string& arguments, const std::string& script, const TempDir& dir) {
    const fs::path input = dir.path() / "input.json";
    const fs::path dump = dir.path() / "state.json";
    std::ofstream(input) << script;
    const test::ProgramResult run =
        test::runProgram("run --headless " + arguments + " --data-dir " + (dir.path() / "data").string() +
                         " --input " + input.string() + " --dump-state " + dump.string());
    Outcome r{run.status, run.output, {}};
    if (r.status == 0) r.state = json::parse(std::ifstream(dump));
    return r;
}

TEST(ScriptedRun, QuitEndsTheRunThereAndTheRunIsSavedOnTheWay) {
    const TempDir dir;
    const Outcome r = runScript("--scene Arena --seconds 10", R"([{"t": 1.5, "app": "quit"}])", dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NEAR(r.state["time"].get<double>(), 1.5, 0.02);
    EXPECT_LT(r.state["frames"].get<int>(), 100);
    // closing tells the game it pauses first, as a phone does, which marks the next minute as a first one
    EXPECT_TRUE(r.state["registry"]["Xp_manager"]["firstMinute"].get<bool>());
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "Data.d"));
}

struct FocusCase {
    const char* name;
    const char* script;
    bool firstMinute;  // set by a pause, cleared by the resume after it
};

const FocusCase kFocus[] = {
    {"PauseOnly", R"([{"t": 0.5, "app": "pause"}])", true},
    {"PauseThenResume", R"([{"t": 0.5, "app": "pause"}, {"t": 1, "app": "resume"}])", false},
    // a window reports a change of focus once: a second pause in a row is not a second pause
    {"RepeatedPauseResumesOnce", R"([{"t": 0.5, "app": "pause"}, {"t": 0.6, "app": "pause"},
                                     {"t": 1, "app": "resume"}, {"t": 1.1, "app": "resume"}])",
     false},
};

class Focus : public testing::TestWithParam<FocusCase> {};

TEST_P(Focus, ReachesTheGameAsTheWindowsOwnEvents) {
    const TempDir dir;
    const Outcome r = runScript("--scene Arena --seconds 2", GetParam().script, dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.state["registry"]["Xp_manager"]["firstMinute"].get<bool>(), GetParam().firstMinute);
    EXPECT_NEAR(r.state["time"].get<double>(), 2.0, 0.02) << "a pause does not end the run";
}

INSTANTIATE_TEST_SUITE_P(ScriptedRun, Focus, testing::ValuesIn(kFocus),
                         [](const testing::TestParamInfo<FocusCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ScriptedRun, AnUnknownAppEventIsBadInputNamingTheEvent) {
    const TempDir dir;
    const Outcome r = runScript("--scene Arena --seconds 1", R"([{"t": 0.2, "app": "sleep"}])", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("/0/app"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"pause\", \"resume\" or \"quit\""), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST(ScriptedRun, WatchedObjectsShowEveryDescribedFieldTheirReferencesAsPathsAndNullWhenMissing) {
    const TempDir dir;
    const Outcome r = runScript(
        "--scene Training --seconds 3 --watch Track/Step1 --watch TrainingCanvas/Overlay "
        "--watch Track/Step1 --watch No/Such/Object",
        "[]", dir);
    ASSERT_EQ(r.status, 0) << r.output;
    const json& objects = r.state["objects"];
    EXPECT_EQ(objects.size(), 3u) << "a path watched twice is one entry";
    EXPECT_TRUE(objects["No/Such/Object"].is_null());

    const json& step = objects["Track/Step1"];
    EXPECT_TRUE(step["active"].get<bool>());
    EXPECT_EQ(step["position"], json({0.0, 0.0, 14.0}));
    EXPECT_EQ(step["components"]["TrainingLvlController"],
              json({{"_step", 1},
                    {"_animator", "TrainingCanvas/Overlay/Steps"},
                    {"_InvisiblePanel", "TrainingCanvas/Overlay"}}));
    EXPECT_EQ(step["components"]["BoxCollider"]["isTrigger"], true);

    // the runner has reached the first lesson: the game stands still with the overlay up
    EXPECT_EQ(r.state["timeScale"].get<double>(), 0.0);
    const json& overlay = objects["TrainingCanvas/Overlay"];
    EXPECT_TRUE(overlay["active"].get<bool>());
    EXPECT_EQ(overlay["components"]["KeyShortcut"]["key"], "Enter");
    const json& click = overlay["components"]["Button"]["onClick"];
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(
        click[0],
        json({{"target", "Track/Step1"}, {"component", "TrainingLvlController"}, {"call", "StartTime"}}));
}

TEST(ScriptedRun, TheDumpHasTheTimeScaleAndThePreferences) {
    const TempDir dir;
    fs::create_directories(dir.path() / "data");
    std::ofstream(dir.path() / "data" / "prefs.json") << R"({"result_gdpr": 1, "result_gdpr_sdk": 0})";
    const Outcome r = runScript("--scene Arena --seconds 1", "[]", dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.state["prefs"], json({{"result_gdpr", 1}, {"result_gdpr_sdk", 0}}));
    EXPECT_EQ(r.state["timeScale"].get<double>(), 1.0);
    EXPECT_FALSE(r.state.contains("objects")) << "nothing watched, nothing listed";
}

}  // namespace
