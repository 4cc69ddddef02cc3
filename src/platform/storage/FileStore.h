#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"

namespace platform::storage {

struct FileResult {
    bool ok = true;
    // One line naming the path and what went wrong, empty when ok.
    std::string error;

    explicit operator bool() const { return ok; }
};

struct WriteOptions {
    // Syncs the file and its directory to the disk. Turned off only to measure what the syncs cost.
    bool sync = true;
};

// Replaces the file at `path` with `bytes` so that a crash or a full disk leaves either the old file or the
// new one, never a torn one: writes a temporary file of its own beside it ("<path>.tmp.<pid>.<n>", created
// afresh and never through a link), syncs it, renames it over `path` and syncs the directory. An entry at
// `path` that is not a regular file (a directory, a FIFO, a link) is refused, not replaced. On any failure
// before the rename the old file is untouched and the temporary file removed. Writers that may overlap
// take a FileLock around it.
FileResult replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       WriteOptions options = {}, FileSystem& fs = FileSystem::posix());

// What the entry at `path` is, itself and not what a link points to ("regular file", "directory", "FIFO",
// "symbolic link", ...); empty when there is none.
std::string entryKind(FileSystem& fs, const std::filesystem::path& path);

inline constexpr std::size_t defaultReadLimit = 16u << 20;

// The whole file, or nothing with `*error` set; a file larger than `maxBytes` and anything but a regular
// file (a FIFO, a device such as /dev/zero, a directory) are refused unread.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr,
                                                  std::size_t maxBytes = defaultReadLimit,
                                                  FileSystem& fs = FileSystem::posix());

// readFile for a file whose errors name it at the head of the line (a content file, a font, a sound, a
// picture, a settings file): `problem` says what is wrong without the path ("cannot open the file: ...").
std::optional<std::vector<std::uint8_t>> readNamedFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& problem);

bool fileExists(const std::filesystem::path& path);

FileResult createDirectories(const std::filesystem::path& directory);

// "$XDG_DATA_HOME/soulrun" when that variable holds an absolute path, else "$HOME/.local/share/soulrun".
std::filesystem::path defaultDataDirectory(const char* xdgDataHome, const char* home);
std::filesystem::path defaultDataDirectory();

// The directory of the save file and the preferences: the one set by --data-dir, else the default.
// It is not created here; writers call createDirectories first.
std::filesystem::path dataDirectory();
// An empty path goes back to the default.
void setDataDirectory(std::filesystem::path directory);

}  // namespace platform::storage
