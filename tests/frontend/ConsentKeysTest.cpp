// The consent screen by keyboard: the arrows move between its buttons as they are laid out, so Right from
// "I agree" is the refusal beside it, not the privacy notice under both.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

struct Case {
    const char* keys;  // after the Down that puts the focus on the default button, "I agree"
    const char* shown;
};

class ConsentKeys : public testing::TestWithParam<Case> {};

TEST_P(ConsentKeys, TheArrowsFollowTheLayout) {
    const TempDir dir;
    std::string events = R"([{"t": 1, "key": "Down"})";
    double t = 1.2;
    for (const char* k = GetParam().keys; *k; ++k, t += 0.2)
        events +=
            R"(, {"t": )" + std::to_string(t) + R"(, "key": ")" + (*k == 'R' ? "Right" : "Left") + "\"}";
    events += R"(, {"t": )" + std::to_string(t) + R"(, "key": "Enter"}])";
    const test::ScriptedRun run = test::scriptedRun(dir.path(), "GDPR", t + 0.5, events,
                                                    "--watch Canvas/Accepted --watch Canvas/Refused");
    ASSERT_EQ(run.program.status, 0) << run.program.output;
    for (const char* panel : {"Canvas/Accepted", "Canvas/Refused"})
        EXPECT_EQ(run.state["objects"][panel]["activeInHierarchy"].get<bool>(),
                  panel == std::string(GetParam().shown))
            << panel;
}

INSTANTIATE_TEST_SUITE_P(Screen, ConsentKeys,
                         testing::Values(Case{"R", "Canvas/Refused"}, Case{"RL", "Canvas/Accepted"},
                                         Case{"RR", "Canvas/Refused"}, Case{"", "Canvas/Accepted"}));

}  // namespace
