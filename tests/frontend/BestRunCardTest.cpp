// A level card's line about the kept best run and its "Watch best run" button, and the settings' ghost
// switch, in scripted runs of the menu as a player meets them: before the level was finished and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Prefix of the card's object paths; the two paths below must match the scene's object names
// exactly, since they serve both as "--watch" arguments and as keys into the run's state.
const std::string kCard = "Canvas/Choice/Viewport/Content/Lvl0 Canvas";  // the training's card
const std::string kTime = kCard + "/Art/BestTime";
const std::string kWatch = kCard + "/Art/BestRun/Watch";

// Plays one menu visit: Play at 1.0, Story at 1.1, then a click on the watch button at 2.0, with
// the run ending at 2.5. The click is sent even when no run is kept and the button is off, so the
// status check also covers a click that finds nothing to press.
test::ScriptedRun menu(const TempDir& data, const std::string& more) {
    const std::string events = R"([{"t": 1.0, "click": "Canvas/MainPage/Play"},
                                   {"t": 1.1, "click": "Canvas/PlayPanel/Story"},
                                   {"t": 2.0, "click": ")" +
                               kWatch + R"("}])";
    test::ScriptedRun run = test::scriptedRun(data.path(), "BrindlexDemo", 2.5, events,
                                              "--watch \"" + kTime + "\" --watch \"" + kWatch + "\" " + more);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to hand
    // back the run.
    EXPECT_EQ(run.program.status, 0) << run.program.output;
    return run;
}

// Compares only the start of each log line, so text that follows the expected words does not
// matter.
bool logged(const json& state, const std::string& start) {
    return std::any_of(state["log"].begin(), state["log"].end(),
                       [&](const json& line) { return line.get<std::string>().starts_with(start); });
}

TEST(BestRunCard, ShowsTheKeptTimeAndWatchesItOnceTheLevelIsFinished) {
    // One directory serves the three runs of this test, which is how the result of the training
    // run reaches the second menu visit.
    const TempDir data;
    const test::ScriptedRun before = menu(data, "");
    EXPECT_FALSE(before.state["objects"][kTime]["active"].get<bool>()) << "nothing kept yet";
    EXPECT_FALSE(before.state["objects"][kWatch]["active"].get<bool>());

    ASSERT_EQ(test::scriptedRun(data.path(), "Training", 120, "[]", "--autoplay").program.status, 0);
    const test::ScriptedRun after = menu(data, "");
    ASSERT_TRUE(after.state["objects"][kTime]["activeInHierarchy"].get<bool>());
    const std::string shown = after.state["objects"][kTime]["components"]["Text"]["text"];
    EXPECT_TRUE(shown.starts_with("BEST 0:")) << shown;
    // The ghost is on unless the player turns it off, so the fresh directory's card mentions it;
    // the next test sees the word go.
    EXPECT_NE(shown.find("GHOST"), std::string::npos) << shown;
    EXPECT_TRUE(
        logged(after.state, "watch best run " + (data.path() / "best-runs" / "Training.json").string()))
        << "a headless run writes where the window would play it";
}

TEST(BestRunCard, TheSettingsSwitchTurnsTheGhostOffAndTheCardSaysSo) {
    const TempDir data;
    // A finish comes first, since without a kept time the card would show no line from which GHOST
    // could be absent.
    ASSERT_EQ(test::scriptedRun(data.path(), "Training", 120, "[]", "--autoplay").program.status, 0);
    const std::string toggle = R"([{"t": 1.0, "click": "Canvas/MainPage/Settings"},
                                   {"t": 1.3, "click": "Canvas/Settings/Main/Ghost"}])";
    const test::ScriptedRun switched =
        test::scriptedRun(data.path(), "BrindlexDemo", 2, toggle, "--watch Canvas/Settings/Main/Ghost/Label");
    ASSERT_EQ(switched.program.status, 0) << switched.program.output;
    EXPECT_EQ(switched.state["objects"]["Canvas/Settings/Main/Ghost/Label"]["components"]["Text"]["text"],
              "Ghost runner: Off");
    // The choice is stored as 0 in the data directory, where the separate menu run below picks it
    // up.
    EXPECT_EQ(switched.state["prefs"]["ghost_runner"], 0);
    const std::string shown = menu(data, "").state["objects"][kTime]["components"]["Text"]["text"];
    // The time must still be there: the switch takes away the ghost's mention, not the kept best
    // run.
    EXPECT_TRUE(shown.starts_with("BEST 0:")) << shown;
    EXPECT_EQ(shown.find("GHOST"), std::string::npos) << shown;
}

}  // namespace
