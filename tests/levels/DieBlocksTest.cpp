/*
 * Sends the runner into a DieBlocks trigger twice and checks that each entry logs one line while
 * the volume and the runner both stay active.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;

TEST(DieBlocks, OnlyLogsEachEntry) {
    test::HazardScene h(json::array(
        {{{"name", "Pit"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            {{"type", "DieBlocks"}}}}}}));
    // Cleared after the load, so only lines from the visits are compared.
    platform::Log::clear();
    h.visit("Player", "Pit");
    h.visit("Player", "Pit");
    EXPECT_EQ(platform::Log::lines(), (std::vector<std::string>{"You die", "You die"}));
    EXPECT_TRUE(h.scene.object("Pit").activeSelf());
    EXPECT_TRUE(h.scene.object("Player").activeSelf());
}

}  // namespace
