// In every scene a run is played in, Escape pauses and a second Escape resumes, as the controls page says;
// the keys that move the focus between buttons do not reach the pause button.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

// One expectation: the number of Escape presses and the timeScale the run must end with, 0 when
// paused and 1 when running.
struct Presses {
    int escapes;
    float timeScale;
};

class EscapeTogglesPause : public testing::TestWithParam<const char*> {};

TEST_P(EscapeTogglesPause, OnceToPauseTwiceToResume) {
    // Each press count gets a run and a temporary directory of its own, so nothing the first run
    // stores there can affect the second.
    for (const Presses p : {Presses{1, 0.0f}, Presses{2, 1.0f}}) {
        const TempDir dir;
        const test::ScriptedRun run =
            test::scriptedRun(dir.path(), GetParam(), 3,
                              p.escapes == 1 ? R"([{"t": 2, "key": "Escape"}])"
                                             : R"([{"t": 2, "key": "Escape"}, {"t": 2.5, "key": "Escape"}])");
        // Stops here when the program failed, before its state is read, and shows its output.
        ASSERT_EQ(run.program.status, 0) << run.program.output;
        EXPECT_EQ(run.state["timeScale"].get<float>(), p.timeScale) << GetParam() << " after " << p.escapes;
    }
}

// During play Tab and the arrows give the pause button no focus, so an Enter after them does not pause:
// the pause is Escape's (or a click's).
TEST_P(EscapeTogglesPause, TabThenEnterDoesNotPause) {
    const TempDir dir;
    const test::ScriptedRun run = test::scriptedRun(
        dir.path(), GetParam(), 3,
        R"([{"t": 1.5, "key": "Tab"}, {"t": 1.7, "key": "Right"}, {"t": 2, "key": "Enter"}])");
    ASSERT_EQ(run.program.status, 0) << run.program.output;
    EXPECT_EQ(run.state["timeScale"].get<float>(), 1.0f) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, EscapeTogglesPause,
                         testing::Values("Arena", "DawnColonnade", "CrystalHollow", "LanternRoad",
                                         "SunkenCliffs", "EmberSpire"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // gtest allows only letters, digits and underscores in this suffix,
                             // which the scene names satisfy as they are.
                             return std::string(info.param);
                         });

}  // namespace
