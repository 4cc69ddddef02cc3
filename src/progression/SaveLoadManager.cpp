#include "progression/SaveLoadManager.h"

#include "platform/storage/FileStore.h"
#include "progression/SaveFile.h"

namespace {

progression::SaveFile saveFile() {
    return progression::SaveFile(platform::storage::dataDirectory());
}

}  // namespace

void SaveLoadManager::Save() {
    saveFile().save();
}

std::optional<Data> SaveLoadManager::Load() {
    fileRead = true;
    return saveFile().load();
}

bool SaveLoadManager::fileExists() {
    return saveFile().exists();
}

bool SaveLoadManager::safeToSave() {
    return fileRead || !fileExists();
}
