#pragma once

#include <optional>

#include "progression/Data.h"

// Writes the registry to "Data.d" in the persistent data directory and reads it back.
class SaveLoadManager {
  public:
    // Writes a fresh snapshot of the registry to the file, unless that would replace a file not yet read.
    static void Save();
    // The record in the file, or nothing (a missing file logs "Save file not found in " and the path).
    static std::optional<Data> Load();

    static bool fileExists();
    // Whether a save keeps the player's progress: the file has been read or written in this process, or
    // there is none.
    static bool safeToSave();

    // Set once Load has looked at the file in this process and left nothing that a save must not replace
    // (the file loaded, was missing, or was moved aside as unreadable).
    inline static bool fileRead = false;
    // Set once a save has written the file in this process: what it holds is this process's own.
    inline static bool fileWritten = false;
};
