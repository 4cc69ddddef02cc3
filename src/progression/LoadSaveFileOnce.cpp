#include "progression/LoadSaveFileOnce.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/SaveLoadManager.h"
#include "progression/Xp_manager.h"

void LoadSaveFileOnce::describe(platform::Schema<LoadSaveFileOnce>&) {}

void LoadSaveFileOnce::awake() {
    // once per process: a pause marks the registry for the menu's reload (firstMinute), but reading the
    // file again here, after a run went on unfocused, would put back what the pause saved before it
    if (SaveLoadManager::fileRead || !Xp_manager::firstMinute) return;
    if (!SaveLoadManager::fileExists()) SaveLoadManager::Save();
    if (std::optional<Data> data = SaveLoadManager::Load()) data->applyToRegistry();
    Xp_manager::firstMinute = false;
    platform::Log::info(std::string("LOAD FirstTime ") + platform::Log::boolText(Xp_manager::firstTime));
}

SOULRUN_COMPONENT(LoadSaveFileOnce)
