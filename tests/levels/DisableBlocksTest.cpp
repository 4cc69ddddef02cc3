/*
 * Checks that a runner entering a DisableBlocks volume deactivates that object, which hides its
 * child trap too, and that the trap's moving part ends at its default height.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;

TEST(DisableBlocks, HidesItsObjectWithItsChildrenWhoseTrapsReset) {
    test::HazardScene h(json::array(
        {{{"name", "Piece"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            {{"type", "DisableBlocks"}}}},
          {"children",
           {{{"name", "Trap"},
             {"components",
              {{{"type", "Open_Ships"}, {"_go_up", "./Up"}, {"_go_down", "./Up"}, {"deffault", 0.5}}}},
             {"children", {{{"name", "Up"}, {"position", {0, 3, 0}}}}}}}}}}));
    platform::Log::clear();
    h.visit("Player", "Piece");
    EXPECT_FALSE(h.scene.object("Piece").activeSelf());
    EXPECT_FALSE(h.scene.object("Piece/Trap").activeInHierarchy());
    // _go_up and _go_down both name Up, which the scene places at y 3, so finding it at 0.5, the
    // deffault value, shows that it was moved.
    EXPECT_EQ(h.scene.object("Piece/Trap/Up").transform.localPosition(), glm::vec3(0, 0.5, 0));
    EXPECT_EQ(platform::Log::lines(), std::vector<std::string>{"DisableShips"});
}

}  // namespace
