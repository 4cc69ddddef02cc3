#include "frontend/SettingsController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/world/World.h"
#include "progression/BestRuns.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/SaveLoadManager.h"
#include "progression/XPsystem.h"
#include "progression/Xp_manager.h"

void SettingsController::describe(platform::Schema<SettingsController>& s) {
    s.ref("main", &SettingsController::main)
        .ref("manual", &SettingsController::manual)
        .ref("areYouSure", &SettingsController::areYouSure)
        .ref("xpBar", &SettingsController::xpBar)
        .refs("boards", &SettingsController::boards)
        .field("progressPrefKeys", &SettingsController::progressPrefKeys)
        .call("ExitFromMain", &SettingsController::ExitFromMain)
        .call("Manual", &SettingsController::Manual)
        .call("ExitFromManual", &SettingsController::ExitFromManual)
        .call("Reset", &SettingsController::Reset)
        .call("Yes", &SettingsController::Yes)
        .call("No", &SettingsController::No);
}

void SettingsController::ExitFromMain() {
    gameObject().setActive(false);
}

void SettingsController::Manual() {
    if (main) main->setActive(false);
    if (manual) manual->setActive(true);
}

void SettingsController::ExitFromManual() {
    if (manual) manual->setActive(false);
    if (main) main->setActive(true);
}

void SettingsController::Reset() {
    if (areYouSure) areYouSure->setActive(true);
}

void SettingsController::keepBackup() {
    const std::filesystem::path directory = platform::storage::dataDirectory();
    std::string error;
    const auto bytes = platform::storage::readFile(directory / "Data.d", &error);
    // With no readable save there is nothing to keep: the reset goes on and an earlier backup
    // stays as it was.
    if (!bytes) return;
    // One backup name is used, so the file holds the save from just before the latest reset. A
    // failed write is logged and does not stop the reset.
    const auto result = platform::storage::replaceFile(directory / backupName, *bytes);
    if (!result.ok) platform::Log::info("RESET: the previous save was not kept: " + result.error);
}

void SettingsController::Yes() {
    platform::Log::info("RESET");
    keepBackup();
    // the bar writes its state back as it is switched off: before the reset, not over it at the reload
    if (xpBar) xpBar->setEnabled(false);
    // the file is read for this process already, and must not be read again over the fresh state
    Xp_manager::resetToInitial();
    Xp_manager::firstMinute = false;
    Gold_manager::resetToInitial();
    LevelComplete::resetToInitial();
    for (DataRecord* board : boards)
        if (board) board->restoreDesigned();
    for (const std::string& key : progressPrefKeys) platform::Prefs::deleteKey(key);
    BestRuns::removeAll();
    SaveLoadManager::Save();
    if (areYouSure) areYouSure->setActive(false);
    // every panel of the menu shows the state it read at its start: the menu opens again, as at a first start
    platform::SceneManager* scenes = world().scenes();
    if (scenes && scenes->activeSceneNumber() >= 0) scenes->loadScene(scenes->activeSceneNumber());
}

void SettingsController::No() {
    if (areYouSure) areYouSure->setActive(false);
}

SOULRUN_COMPONENT(SettingsController)
