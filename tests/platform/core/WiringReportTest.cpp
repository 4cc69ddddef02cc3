/*
 * Checks that a null reference is logged once for an owner and field name, while each check still
 * answers whether the pointer it was given is set.
 */
#include "platform/core/WiringReport.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

TEST(WiringReportTest, EachMissingReferenceIsLoggedOnceByItsName) {
    test::TestScene scene;
    scene.load(
        R"({"objects": [{"name": "Panel", "children": [{"name": "Shop", "components": [{"type": "Probe"}]}]}]})");
    const auto& owner = scene.component<test::Probe>("Panel/Shop");
    platform::WiringReport wiring;
    const int wired = 0;

    EXPECT_TRUE(wiring.check(&wired, owner, "goldBar"));
    EXPECT_FALSE(wiring.check(nullptr, owner, "goldBar"));
    EXPECT_FALSE(wiring.check(nullptr, owner, "buy_sound"));
    // This second round of nulls still answers false but must add no log line: the list below
    // holds one line per name, in the order of the first reports.
    EXPECT_FALSE(wiring.check(nullptr, owner, "goldBar"));
    EXPECT_FALSE(wiring.check(nullptr, owner, "buy_sound"));
    EXPECT_TRUE(wiring.check(&wired, owner, "buy_sound")) << "wired later, it is used again";

    EXPECT_EQ(platform::Log::lines(), (std::vector<std::string>{"Panel/Shop: Probe.goldBar is not wired",
                                                                "Panel/Shop: Probe.buy_sound is not wired"}));
}

}  // namespace
