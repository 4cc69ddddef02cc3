#pragma once
// The arena as a run starts it, for tests that play it: a fresh registry and the block draws of a seed.
#include <cstdint>

#include "platform/core/Random.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace test {

inline void loadSeededArena(TestScene& scene, std::uint64_t seed) {
    ZuzuzeController::deathEvent.clear();
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    platform::Random::seed(seed);
    scene.loadScene("Arena");
}

}  // namespace test
