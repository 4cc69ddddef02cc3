// A slide into spikes after a checkpoint, then a revive, played by the bot: the revived runner slides
// again on its next low bar and comes back to its feet, and the level is finished. A revive that came
// before the fatal slide's end was switched into the slide body by that end; one that came after it was
// left in the slide body by the next slide.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

struct Case {
    double reviveAt;  // the fatal slide starts at 32.5 s, the runner dies a few tenths later
    const char* button;
    int fps;
};

class ReviveAfterSlideDeathTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReviveAfterSlideDeathTest, TheRevivedRunnerSlidesAndFinishesTheLevel) {
    const Case& c = GetParam();
    const TempDir dir;
    // one revival item to pay with; without one the panel offers the video
    const std::string revival = c.button == std::string("Yes") ? "1" : "0";
    ASSERT_EQ(
        test::runProgram("save write " + (dir.path() / "Data.d").string() + " revival=" + revival).status, 0);
    const std::string script = R"([{"t": 32.5, "swipe": "down"}, {"t": )" + std::to_string(c.reviveAt) +
                               R"(, "click": "LevelCanvas/RevivePanel/)" + c.button + R"("}])";
    const std::string flags = "--autoplay --fps " + std::to_string(c.fps);

    const test::ScriptedRun dead = test::scriptedRun(dir.path(), "DawnColonnade", c.reviveAt, script, flags);
    ASSERT_EQ(dead.program.status, 0) << dead.program.output;
    ASSERT_FALSE(dead.state["runner"]["live"].get<bool>()) << "the slide ends in the spikes";
    ASSERT_EQ(dead.state["runner"]["enabledBody"], "slide");

    const test::ScriptedRun run = test::scriptedRun(dir.path(), "DawnColonnade", 200, script, flags);
    ASSERT_EQ(run.program.status, 0) << run.program.output;
    EXPECT_TRUE(run.state["runner"]["live"].get<bool>())
        << "died at " << run.state["runner"]["position"] << " on the " << run.state["runner"]["enabledBody"]
        << " body";
    EXPECT_EQ(run.state["runner"]["enabledBody"], "main");
    EXPECT_TRUE(run.state["registry"]["LevelComplete"]["boole"][0].get<bool>()) << "the level is finished";
}

INSTANTIATE_TEST_SUITE_P(Revives, ReviveAfterSlideDeathTest,
                         ::testing::Values(Case{33.2, "Video", 60}, Case{36.0, "Video", 60},
                                           Case{33.2, "Yes", 144}, Case{36.0, "Yes", 30},
                                           Case{33.2, "Video", 30}, Case{36.0, "Video", 144}));

}  // namespace
