#pragma once
// A new process on the same data folder: the registry back at its start values, then the save file read
// into it as a start reads it. What a test checks after this is what survived a quit or a kill.
#include <optional>

#include "progression/Data.h"
#include "progression/Registry.h"
#include "progression/SaveLoadManager.h"

namespace test {

// True when the save file was there and read.
inline bool restartReadingTheSave() {
    resetRegistryToInitial();
    std::optional<Data> saved = SaveLoadManager::Load();
    if (saved) saved->applyToRegistry();
    return saved.has_value();
}

}  // namespace test
