#pragma once
// The boss set pieces' scene: the boss figure and the struck block piece, each with an animation
// controller, the place the boss jumps to, and the set piece's volume.
#include <nlohmann/json.hpp>

namespace test {

inline nlohmann::json bossScene(const nlohmann::json& setPiece) {
    nlohmann::json volume = {
        {"name", "Strike"},
        {"position", {0, 0, 10}},
        {"components",
         {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
          setPiece}}};
    return nlohmann::json::array(
        {{{"name", "Boss"}, {"position", {0, -50, 0}}, {"components", {{{"type", "Animator"}}}}},
         {{"name", "Bridge"}, {"components", {{{"type", "Animator"}}}}},
         {{"name", "BossPlace"}, {"position", {3, 2, 40}}},
         volume});
}

}  // namespace test
