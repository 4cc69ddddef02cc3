/*
 * Keeps a save from overwriting a file this process has not looked at. Load records in fileRead
 * whether the file may be replaced, and Save refuses until that flag is set or no file exists.
 */
#include "progression/SaveLoadManager.h"

#include "platform/storage/FileStore.h"
#include "progression/PendingAwards.h"
#include "progression/SaveFile.h"
#include "progression/SaveNotice.h"

namespace {

progression::SaveFile saveFile() {
    return progression::SaveFile(platform::storage::dataDirectory());
}

}  // namespace

void SaveLoadManager::Save() {
    progression::SaveFile file = saveFile();
    if (!safeToSave()) {
        SaveNotice::report("Save file not written: " + file.path().string() +
                               " has not been read in this process, and saving would replace it",
                           "Your progress could not be saved: the save file has not been read yet.");
        return;
    }
    if (file.save()) PendingAwards::save();
}

std::optional<Data> SaveLoadManager::Load() {
    bool safeToReplace = true;
    std::optional<Data> data = saveFile().load(&safeToReplace);
    // Assigned afresh on each call, so a later load that meets a file it must not replace blocks
    // saving again.
    fileRead = safeToReplace;
    if (data) PendingAwards::restore();
    return data;
}

bool SaveLoadManager::fileExists() {
    return saveFile().exists();
}

bool SaveLoadManager::safeToSave() {
    return fileRead || !fileExists();
}
