// In every scene a run is played in, Escape pauses and a second Escape resumes, as the controls page says.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FileText.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

struct Presses {
    int escapes;
    float timeScale;
};

class EscapeTogglesPause : public testing::TestWithParam<const char*> {};

TEST_P(EscapeTogglesPause, OnceToPauseTwiceToResume) {
    for (const Presses p : {Presses{1, 0.0f}, Presses{2, 1.0f}}) {
        const TempDir dir;
        const std::string input = (dir.path() / "keys.json").string();
        const std::string dump = (dir.path() / "state.json").string();
        std::ofstream(input) << (p.escapes == 1
                                     ? R"([{"t": 2, "key": "Escape"}])"
                                     : R"([{"t": 2, "key": "Escape"}, {"t": 2.5, "key": "Escape"}])");
        const test::ProgramResult run = test::runProgram(std::string("run --headless --scene ") + GetParam() +
                                                         " --seconds 3 --data-dir " + dir.path().string() +
                                                         " --input " + input + " --dump-state " + dump);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto state = nlohmann::json::parse(test::fileText(dump));
        EXPECT_EQ(state["timeScale"].get<float>(), p.timeScale) << GetParam() << " after " << p.escapes;
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, EscapeTogglesPause,
                         testing::Values("Arena", "DawnColonnade", "CrystalHollow", "LanternRoad",
                                         "SunkenCliffs", "EmberSpire"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
