#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/FileLock.h"

// The gold and experience a run earned that no counter has taken over yet, kept beside the save file so
// that closing the window does not lose them. The save file keeps its layout, in which the pending
// awards are always 0; "Awards.json" holds them until a gold counter and an experience bar pay them.
// Its writers hold the save file's lock.
class PendingAwards {
  public:
    static constexpr const char* fileName = "Awards.json";
    static std::filesystem::path path();

    // Called after every save of the registry, so the two files always tell the same story: writes the
    // registry's pending awards (restoring the file into them first if that has not happened yet), and
    // removes the file when there are none. While the save file is unread in this process, the registry is
    // not saved and the file's amounts must not be replaced: the registry's pending awards are added to
    // them and leave the registry, so that the next start that reads the save file pays them once. False,
    // with the player told, when the file cannot be written.
    static bool save();
    // Once per process, when the save file has been read: adds the stored amounts to the registry's
    // pending awards. A damaged file is kept aside as "Awards.json.bad" (no write replaces it) and the
    // player told; the amounts in it that read are paid.
    static void restore();
    // Whether a counter may take over the registry's pending awards: not while the save file has not been
    // read, when the counters show a fresh start's values, which no save keeps.
    static bool payable();

    // The file's amounts are in the registry's pending awards (or there was no file).
    inline static bool restored = false;

  private:
    static std::optional<platform::storage::FileLock> lock(std::string* error);
    static void restoreLocked();
};
