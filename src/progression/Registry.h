#pragma once

#include "progression/CreateXPmanager.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/PendingAwards.h"
#include "progression/SaveLoadManager.h"
#include "progression/SaveNotice.h"
#include "progression/Xp_manager.h"

// The whole game state registry, what the process knows of the save file and whether the keepers were
// made, back at process start; tests call this in their fixtures.
inline void resetRegistryToInitial() {
    Xp_manager::resetToInitial();
    Gold_manager::resetToInitial();
    LevelComplete::resetToInitial();
    SaveLoadManager::fileRead = false;
    SaveLoadManager::fileWritten = false;
    SaveNotice::clear();
    CreateXPmanager::created = false;
    PendingAwards::restored = false;
}
