#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/FileStore.h"
#include "progression/Data.h"

namespace progression {

// The one save slot, "Data.d" in a data directory: the registry's snapshot in and out of it.
class SaveFile {
  public:
    static constexpr const char* fileName = "Data.d";
    // How many copies of unreadable files are kept beside the save file at most.
    static constexpr int maxDamagedCopies = 10;

    explicit SaveFile(std::filesystem::path directory, platform::storage::WriteOptions options = {},
                      platform::storage::FileSystem& fs = platform::storage::FileSystem::posix());

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // Writes a fresh snapshot of the registry, creating the directory if need be. A file already there that
    // does not load is first copied to "Data.d.bad" (or "Data.d.bad.1" and on, never over another
    // damaged copy), and if it cannot be kept it is not overwritten. Failures go to the log as one line.
    bool save() const;
    bool save(const Data& data) const;

    // The record in the file, or nothing; a missing file logs "Save file not found in " and the path.
    std::optional<Data> load() const;

    // The main menu's save and load: the registry to the file and back, with their log lines.
    void saveData() const;
    void loadData() const;

  private:
    bool keepDamagedFile() const;
    std::filesystem::path damagedCopyPath(int index) const;

    std::filesystem::path directory_;
    std::filesystem::path path_;
    platform::storage::WriteOptions options_;
    platform::storage::FileSystem& fs_;
};

}  // namespace progression
