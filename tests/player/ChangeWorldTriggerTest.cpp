/*
 * Checks that a ChangeWorldTrigger sets its two block groups after a short delay and logs one line
 * per switch. The parameterised test goes through ChangeBlocks and looks just before and just
 * after the delay; the last test starts the WaitALittle routine directly, twice. Both advance
 * simulated time with scene.run(), after a first frame that follows loading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "player/ChangeWorldTrigger.h"
#include "support/TestScene.h"

namespace {

struct SwitchCase {
    const char* name;
    bool withAnother, withThis;
    bool change;
    bool anotherActive, thisActive;  // after the switch; a group the zone lacks keeps its state
};

// With change true the other group ends inactive and this one active; false gives the reverse.
// OnlyTheOtherGroup has false too, yet This stays active because the zone holds no reference to
// it.
const SwitchCase kSwitches[] = {
    {"FalseShowsTheOtherWorld", true, true, false, true, false},
    {"TrueShowsTheNormalWorld", true, true, true, false, true},
    {"OnlyTheOtherGroup", true, false, false, true, true},
    {"OnlyThisGroup", false, true, false, true, false},
};

class WorldSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(WorldSwitch, AfterAFifthOfASecond) {
    const SwitchCase& c = GetParam();
    test::TestScene scene;
    nlohmann::json trigger = {{"type", "ChangeWorldTrigger"}};
    // The objects Another and This are in the scene in each case; a missing group is just a field
    // left out of the trigger.
    if (c.withAnother) trigger["anotherWorldBLOCK"] = "Another";
    if (c.withThis) trigger["deleteThisWorldBLOCK"] = "This";
    scene.loadJson({{"objects",
                     {{{"name", "Zone"}, {"components", {trigger}}},
                      {{"name", "This"}},
                      {{"name", "Another"}, {"active", !c.change}}}}});
    scene.frame();
    auto& zone = scene.component<ChangeWorldTrigger>("Zone");
    const bool anotherBefore = scene.object("Another").activeSelf();
    const bool thisBefore = scene.object("This").activeSelf();
    zone.ChangeBlocks(c.change);
    // The switch must fall between 0.18 and 0.18 + 0.04 = 0.22 seconds, so up to here states and
    // log are unchanged.
    scene.run(0.18f);
    EXPECT_EQ(scene.object("Another").activeSelf(), anotherBefore);
    EXPECT_EQ(scene.object("This").activeSelf(), thisBefore);
    EXPECT_TRUE(platform::Log::lines().empty());
    scene.run(0.04f);
    EXPECT_EQ(scene.object("Another").activeSelf(), c.anotherActive);
    EXPECT_EQ(scene.object("This").activeSelf(), c.thisActive);
    EXPECT_EQ(platform::Log::lines(), std::vector<std::string>{"switch the world"});
}

INSTANTIATE_TEST_SUITE_P(ChangeWorldTrigger, WorldSwitch, testing::ValuesIn(kSwitches),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ChangeWorldTrigger, RepeatingASwitchChangesNothingButStillLogs) {
    test::TestScene scene;
    scene.load(R"({"objects": [
        {"name": "Zone", "components": [{"type": "ChangeWorldTrigger", "anotherWorldBLOCK": "Another",
                                         "deleteThisWorldBLOCK": "This"}]},
        {"name": "This"}, {"name": "Another", "active": false}]})");
    scene.frame();
    auto& zone = scene.component<ChangeWorldTrigger>("Zone");
    // The second routine starts while the first is still waiting and is not dropped. It finds the
    // groups already set and still logs its own line, which makes the count 2.
    zone.startRoutine(zone.WaitALittle(true));
    zone.startRoutine(zone.WaitALittle(true));
    scene.run(0.3f);
    EXPECT_TRUE(scene.object("This").activeSelf());
    EXPECT_FALSE(scene.object("Another").activeSelf());
    const auto& lines = platform::Log::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "switch the world"), 2);
}

}  // namespace
