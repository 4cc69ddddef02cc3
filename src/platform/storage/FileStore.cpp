/*
 * Reads, replaces and sets aside whole files through the FileSystem interface, and works out which
 * folders the program keeps its files in. A replacement runs as temporary file, write, sync,
 * close, check of the target, rename and directory sync, so half-written bytes never stand under
 * the final name. Failures come back as one line of text built from errno, which is why errno is
 * copied before a cleanup call can change it. The data and state folders share one override; while
 * it is empty, the XDG variables and the home folder decide.
 */
#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform::storage {
namespace {

// Moves on only after a successful rename: an abandoned write does not count, but one whose
// directory sync then fails does.
std::uint64_t replacedCount = 0;

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

// For "a/b" and ENOENT this gives "cannot open a/b: No such file or directory". readNamedFile
// searches the line for the path, so it must stand here exactly as path.string() spells it.
FileResult failure(std::string_view what, const std::filesystem::path& path, int error) {
    return {false, std::string(what) + " " + path.string() + ": " + errnoText(error)};
}

// Writes all of `bytes`, resuming after interrupted or partial writes.
bool writeAll(FileSystem& fs, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = fs.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // An interrupted call wrote nothing, so the same span is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // Zero bytes written would repeat for ever and sets no errno; EIO gives the caller
        // something to report.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        // With 10 bytes left and 4 written, the span now covers the last 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename changes the directory, not the file, so the new name is sure to outlast a power cut
// only once the directory itself is synced.
FileResult syncDirectory(FileSystem& fs, const std::filesystem::path& directory) {
    int fd = fs.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return failure("cannot open directory", directory, errno);
    if (fs.fsync(fd) != 0) {
        int error = errno;
        fs.close(fd);
        return failure("cannot sync directory", directory, error);
    }
    fs.close(fd);
    return {};
}

// replaceFile, readFile and removeLeftoverTemporaries put these words in messages or compare them
// with "regular file", so a change of wording here must be made there too.
std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "regular file";
    if (S_ISDIR(mode)) return "directory";
    if (S_ISLNK(mode)) return "symbolic link";
    if (S_ISFIFO(mode)) return "FIFO";
    if (S_ISSOCK(mode)) return "socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "device";
    return "special file";
}

// A temporary file of its own beside `path`, so that two writers never share one: created, never opened
// if it exists, and never through a symbolic link. Returns the descriptor, or -1 with errno set.
int createTemporary(FileSystem& fs, const std::filesystem::path& path, std::filesystem::path& temporary) {
    // The process id keeps processes apart and this counter keeps calls within one process apart;
    // it is atomic so that two threads cannot draw the same number.
    static std::atomic<unsigned> counter{0};
    constexpr int attempts = 64;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        temporary = path;
        // For "save" in process 41 the first name is "save.tmp.41.0". Staying in the same folder
        // keeps it on the file system of `path`, which rename requires.
        temporary += ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
        int fd = fs.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try, such as one left by a dead process with the same
        // id. After the last attempt errno is still EEXIST, and `temporary` holds the name that
        // replaceFile reports.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::filesystem::path& dataDirectoryOverride() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

std::uint64_t filesReplaced() {
    return replacedCount;
}

FileResult replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       WriteOptions options, FileSystem& fs) {
    std::filesystem::path temporary;
    int fd = createTemporary(fs, path, temporary);
    if (fd < 0) return failure("cannot create", temporary, errno);

    // Takes the error as a value, because the unlink may overwrite errno before the message is
    // built.
    auto abandon = [&](std::string_view what, int error) {
        fs.unlink(temporary.c_str());
        return failure(what, temporary, error);
    };
    if (!writeAll(fs, fd, bytes)) {
        int error = errno;
        fs.close(fd);
        return abandon("cannot write", error);
    }
    // The bytes must reach the disk before the rename does, or a crash could leave the new name on
    // an empty or short file.
    if (options.sync && fs.fsync(fd) != 0) {
        int error = errno;
        fs.close(fd);
        return abandon("cannot sync", error);
    }
    // Some file systems report a delayed write error only here, so the result counts before the
    // old file is given up. The descriptor is not closed again on failure, since its number may
    // already belong to another file.
    if (fs.close(fd) != 0) return abandon("cannot close", errno);
    // rename would replace a link or a FIFO without complaint, hence the look beforehand. An empty
    // kind means there is nothing to protect or lstat failed, and the rename then decides.
    if (std::string kind = entryKind(fs, path); !kind.empty() && kind != "regular file") {
        fs.unlink(temporary.c_str());
        return {false, "cannot replace " + path.string() + ": it is a " + kind + ", not a regular file"};
    }
    if (fs.rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        fs.unlink(temporary.c_str());
        return {false,
                "cannot rename " + temporary.string() + " to " + path.string() + ": " + errnoText(error)};
    }
    ++replacedCount;
    if (!options.sync) return {};

    std::filesystem::path directory = path.parent_path();
    // "save" alone has an empty parent path, which cannot be opened, so "." stands in for it.
    FileResult synced = syncDirectory(fs, directory.empty() ? std::filesystem::path(".") : directory);
    // The result is false although the new bytes are in place, so a caller must not take false to
    // mean that the old file is still there.
    if (!synced) synced.error = path.string() + " was replaced, but " + synced.error;
    return synced;
}

std::optional<std::vector<std::uint8_t>> readNamedFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& problem) {
    auto bytes = readFile(path, &problem, maxBytes);
    if (bytes) return bytes;
    // "cannot open PATH: why" becomes "cannot open the file: why"
    const std::string name = path.string();
    // The first match is the path that readFile put in: "cannot read a/b: larger than 10 bytes"
    // becomes "cannot read the file: larger than 10 bytes".
    const std::size_t at = problem.find(name);
    if (at != std::string::npos) problem.replace(at, name.size(), "the file");
    return std::nullopt;
}

std::string entryKind(FileSystem& fs, const std::filesystem::path& path) {
    struct stat status {};
    // Any lstat failure gives the empty text, a folder that may not be searched as much as a
    // missing entry.
    if (fs.lstat(path.c_str(), &status) != 0) return {};
    return kindOf(status.st_mode);
}

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path, std::string* error,
                                                  std::size_t maxBytes, FileSystem& fs) {
    auto fail = [&](std::string_view what, int errorNumber) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = failure(what, path, errorNumber).error;
        return std::nullopt;
    };
    auto refuse = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = "cannot read " + path.string() + ": " + why;
        return std::nullopt;
    };
    // Without waiting: a FIFO opened for reading would block until a writer came.
    int fd = fs.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) return fail("cannot open", errno);
    struct stat status {};
    // Asks the open descriptor rather than the path, so the file checked is the one read even if
    // the name is moved meanwhile.
    if (fs.fstat(fd, &status) != 0) {
        int errorNumber = errno;
        fs.close(fd);
        return fail("cannot read", errorNumber);
    }
    if (!S_ISREG(status.st_mode)) {
        fs.close(fd);
        return refuse("it is a " + kindOf(status.st_mode) + ", not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    // Checked before the reserve below, so an oversized file costs no memory. The limit itself is
    // allowed: with maxBytes 10, a size of 10 passes and 11 is refused.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        fs.close(fd);
        return refuse(tooLarge);
    }

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t chunk[4096];
    for (;;) {
        ssize_t count = fs.read(fd, chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            int errorNumber = errno;
            fs.close(fd);
            return fail("cannot read", errorNumber);
        }
        if (count == 0) break;
        // The size from fstat is only a first guess, so the limit is applied to each chunk before
        // it is stored: with maxBytes 10000 and 8192 bytes held, a chunk of 4096 would make 12288
        // and is refused.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {  // it grew while being read
            fs.close(fd);
            return refuse(tooLarge);
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    fs.close(fd);
    return bytes;
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void removeLeftoverTemporaries(const std::filesystem::path& directory, const std::string& name,
                               FileSystem& fs) {
    const std::string prefix = name + ".tmp";
    std::error_code ec;
    // With the error_code forms, a missing or unreadable folder ends the loop quietly instead of
    // throwing.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // Matches at the start of the name only: for "save", "save.tmp.41.0" goes on and
        // "mysave.tmp.41.0" is skipped.
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        if (entryKind(fs, it->path()) == "regular file") fs.unlink(it->path().c_str());
    }
}

namespace {

// Index 0 gives "save.bad" and index 1 "save.bad.1".
std::filesystem::path damagedCopyPath(const std::filesystem::path& path, int index) {
    std::filesystem::path copy = path;
    copy += index > 0 ? ".bad." + std::to_string(index) : std::string(".bad");
    return copy;
}

bool olderThan(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

// The file is renamed rather than copied: it may be of any size, and the write that follows finds no file
// to replace.
KeptAside keepAside(const std::filesystem::path& path, int maxCopies, FileSystem& fs) {
    KeptAside kept;
    timespec oldest{};
    // One pass does both jobs: it stops at the first free name, or ends with the copy of the
    // earliest modification time. The comparison is strict, so on a tie the lower index makes way.
    for (int index = 0; index < maxCopies; ++index) {
        std::filesystem::path candidate = damagedCopyPath(path, index);
        struct stat status {};
        // lstat, so that a dangling link still counts as a taken name.
        if (fs.lstat(candidate.c_str(), &status) != 0) {
            kept.copy = candidate;
            break;
        }
        if (kept.copy.empty() || olderThan(status.st_mtim, oldest)) {
            kept.copy = candidate;
            oldest = status.st_mtim;
        }
    }
    // rename replaces whatever file holds the name, which is how the oldest copy goes. It keeps
    // the modification time, so age here means when the damaged file was last written, not when it
    // was moved.
    if (fs.rename(path.c_str(), kept.copy.c_str()) != 0) {
        kept.error = "cannot move " + path.string() + " to " + kept.copy.string() + ": " + errnoText(errno);
        return kept;
    }
    kept.ok = true;
    return kept;
}

// Each folder made here is the player's alone (0700), as the XDG base directories ask of the folders a
// program makes; folders that exist keep their modes.
FileResult createDirectories(const std::filesystem::path& directory) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : directory) {
        // "a/b/c" is made as "a", then "a/b", then "a/b/c".
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        // the root, and a folder that exists under a parent we may not write, can answer with another error
        // (the browser's file system says EINVAL for "/"): what counts is that the folder is there
        const int error = errno;
        std::error_code ec;
        if (std::filesystem::is_directory(made, ec)) continue;
        return failure("cannot create directory", directory, error);
    }
    // mkdir answers EEXIST for a plain file too, and the loop lets that pass; this catches it at
    // the last part. is_directory sets no errno, so ENOTDIR is supplied.
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec))
        return failure("cannot create directory", directory, ENOTDIR);
    return {};
}

std::filesystem::path xdgFolder(const char* xdgVariable, const char* home, const char* underHome) {
    // A relative value counts as unset, as the XDG rules ask: "data" falls through to the home
    // folder.
    if (xdgVariable && xdgVariable[0] == '/') return std::filesystem::path(xdgVariable) / "soulrun";
    if (home && home[0] != '\0') return std::filesystem::path(home) / underHome / "soulrun";
    return std::filesystem::path(underHome) / "soulrun";
}

const char* homeDirectory() {
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        // The entry lies in storage that a later password lookup may overwrite, so the pointer is
        // for immediate use; the callers here build a path from it at once.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home;
}

std::filesystem::path defaultDataDirectory(const char* xdgDataHome, const char* home) {
    return xdgFolder(xdgDataHome, home, ".local/share");
}

std::filesystem::path defaultDataDirectory() {
    return defaultDataDirectory(std::getenv("XDG_DATA_HOME"), homeDirectory());
}

std::filesystem::path defaultStateDirectory(const char* xdgStateHome, const char* home) {
    return xdgFolder(xdgStateHome, home, ".local/state");
}

std::filesystem::path stateDirectory() {
    const std::filesystem::path& chosen = dataDirectoryOverride();
    return chosen.empty() ? defaultStateDirectory(std::getenv("XDG_STATE_HOME"), homeDirectory()) : chosen;
}

// Worked out afresh on each call, so setDataDirectory changes later answers but not paths already
// handed out.
std::filesystem::path dataDirectory() {
    const std::filesystem::path& chosen = dataDirectoryOverride();
    return chosen.empty() ? defaultDataDirectory() : chosen;
}

void setDataDirectory(std::filesystem::path directory) {
    dataDirectoryOverride() = std::move(directory);
}

}  // namespace platform::storage
