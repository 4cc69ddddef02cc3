/*
 * Guards an existing save file against being replaced by a process that has not read it. Load
 * records whether the file may be replaced and then restores the pending awards; Save consults
 * that record, and when it must refuse, it still writes the awards so that they outlast the run.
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
                           "Your progress is not saved in this run: the save file could not be read when the "
                           "game started. Awards you earn are kept for the next start.");
        PendingAwards::save();
        return;
    }
    // A failed write has already been reported by save(), and it leaves both fileWritten and the
    // awards file untouched.
    if (!file.save()) return;
    fileWritten = true;
    PendingAwards::save();
}

std::optional<Data> SaveLoadManager::Load() {
    bool safeToReplace = true;
    std::optional<Data> data = saveFile().load(&safeToReplace);
    // This is assigned on each load, so a later load that finds the file locked takes the
    // permission back unless this process has written the file.
    fileRead = safeToReplace;
    // a save file that is missing or was kept aside as damaged leaves the awards file to be paid all the same
    if (safeToReplace) PendingAwards::restore();
    return data;
}

bool SaveLoadManager::fileExists() {
    return saveFile().exists();
}

bool SaveLoadManager::safeToSave() {
    // The disk is asked last, only when neither flag settles the matter.
    return fileRead || fileWritten || !fileExists();
}
