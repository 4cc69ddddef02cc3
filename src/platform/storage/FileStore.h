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

// Files replaced since the program started: a page writes its data folder through to the browser's own
// storage whenever this has moved on.
std::uint64_t filesReplaced();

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

// The lock that every writer of the data folder's files (the save, the awards, the preferences) holds
// while its temporary file exists, so that a temporary file found under it was left by a writer that died.
inline constexpr const char* dataFolderLockName = "Data.d.lock";

// Removes the regular files "<name>.tmp..." in `directory` that writers killed before their rename left.
// Only for a caller holding the lock that every writer of `name` holds while its temporary file exists.
void removeLeftoverTemporaries(const std::filesystem::path& directory, const std::string& name,
                               FileSystem& fs = FileSystem::posix());

// Where keepAside put a damaged file, or why it could not.
struct KeptAside {
    bool ok = false;
    std::filesystem::path copy;
    std::string error;
};

inline constexpr int defaultDamagedCopies = 10;

// Renames a file that does not read to "<path>.bad", or the first free "<path>.bad.N" when that is taken,
// so that the next write cannot overwrite it; with all `maxCopies` names taken the oldest copy makes way.
KeptAside keepAside(const std::filesystem::path& path, int maxCopies = defaultDamagedCopies,
                    FileSystem& fs = FileSystem::posix());

// Makes the folder and its missing parents, each 0700.
FileResult createDirectories(const std::filesystem::path& directory);

// The game's folder of one XDG kind: "<xdgVariable>/soulrun" when the variable holds an absolute path,
// else "<home>/<underHome>/soulrun" (relative to the working folder without a home).
std::filesystem::path xdgFolder(const char* xdgVariable, const char* home, const char* underHome);
// $HOME, else the user's entry in the password database; null when neither is known.
const char* homeDirectory();

// "$XDG_DATA_HOME/soulrun" when that variable holds an absolute path, else "$HOME/.local/share/soulrun".
std::filesystem::path defaultDataDirectory(const char* xdgDataHome, const char* home);
std::filesystem::path defaultDataDirectory();

// The directory of the save file and the preferences: the one set by --data-dir, else the default.
// It is not created here; writers call createDirectories first.
std::filesystem::path dataDirectory();
// An empty path goes back to the default.
void setDataDirectory(std::filesystem::path directory);

// "$XDG_STATE_HOME/soulrun" when that variable holds an absolute path, else "$HOME/.local/state/soulrun".
std::filesystem::path defaultStateDirectory(const char* xdgStateHome, const char* home);
// The folder of what the game keeps that is not progress (recordings of runs): the default state folder, or
// the one set by --data-dir, so that a run told where its files go keeps them all there.
std::filesystem::path stateDirectory();

}  // namespace platform::storage
