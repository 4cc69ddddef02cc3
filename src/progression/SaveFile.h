#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/FileLock.h"
#include "platform/storage/FileStore.h"
#include "progression/Data.h"

namespace progression {

// The one save slot, "Data.d" in a data directory: the registry's snapshot in and out of it. Processes that
// share the directory (two windows, a window and `soulrun save write`) take turns through "Data.d.lock",
// so the file always holds one whole save.
class SaveFile {
  public:
    static constexpr const char* fileName = "Data.d";
    // How many copies of unreadable files are kept beside the save file; a further one replaces the oldest.
    static constexpr int maxDamagedCopies = 10;

    explicit SaveFile(std::filesystem::path directory, platform::storage::WriteOptions options = {},
                      platform::storage::FileSystem& fs = platform::storage::FileSystem::posix());
    // A save file under another name (`soulrun save write FILE`); its directory must exist.
    static SaveFile atPath(const std::filesystem::path& file);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // Writes a fresh snapshot of the registry, creating the directory if need be. A failure is reported
    // (SaveNotice): one line to the log and stderr, and a message for the player.
    bool save() const;
    bool save(const Data& data) const;
    // The same without the report: what went wrong is in the result.
    platform::storage::FileResult write(const Data& data) const;

    // The record in the file, or nothing; a missing file logs "Save file not found in " and the path. A
    // file that does not load is moved aside to "Data.d.bad" (or "Data.d.bad.1" and on) and reported, so
    // the next save cannot overwrite it. `*safeToReplace` tells whether saving may now replace what is
    // there: false only when the file was left where it was without being read (it was locked).
    std::optional<Data> load(bool* safeToReplace = nullptr) const;

    // The main menu's save and load: the registry to the file and back, with their log lines.
    void saveData() const;
    void loadData() const;

    // The lock that the writers of the save file (and, in a data folder, of the awards and the
    // preferences) hold, or nothing with `*error` set; a missing data folder is made first.
    std::optional<platform::storage::FileLock> lock(std::string* error) const;

  private:
    SaveFile(std::filesystem::path directory, std::filesystem::path path);

    bool moveAside(const std::string& damage) const;
    void removeLeftoverTemporaries() const;

    std::filesystem::path directory_;
    std::filesystem::path path_;
    platform::storage::WriteOptions options_;
    bool makesDirectory_ = true;
    platform::storage::FileSystem& fs_;
};

}  // namespace progression
