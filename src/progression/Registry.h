#pragma once

#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Xp_manager.h"

// The whole game state registry back at its values of process start; tests call this in their fixtures.
inline void resetRegistryToInitial() {
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    LevelComplete::resetToInitial();
}
