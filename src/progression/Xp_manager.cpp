#include "progression/Xp_manager.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/SaveLoadManager.h"

void Xp_manager::describe(platform::Schema<Xp_manager>&) {}

void Xp_manager::onApplicationPause(bool paused) {
    if (!paused) {
        // a process that never read the save file must still read it when the menu comes
        if (SaveLoadManager::fileRead) firstMinute = false;
        return;
    }
    // before the file has been read, the registry holds the values of a fresh start, and saving them would
    // put the player's progress out of reach
    if (SaveLoadManager::safeToSave())
        SaveLoadManager::Save();
    else
        platform::Log::info("Save file not written on pause: it has not been read in this process yet");
    firstMinute = true;
}

void Xp_manager::onApplicationQuit() {
    firstMinute = true;
}

SOULRUN_COMPONENT(Xp_manager)
