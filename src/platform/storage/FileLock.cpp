/*
 * Takes an exclusive lock by opening a lock file, creating it if needed, and calling flock on the
 * descriptor. The lock lasts as long as that descriptor stays open, so the object owns the
 * descriptor and its destructor closes it. The lock file itself stays on disk afterwards.
 */
#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

namespace platform::storage {
namespace {

bool fail(std::string* error, const std::string& line) {
    if (error) *error = line;
    return false;
}

// Tries at once, then every millisecond until `waitMilliseconds` have passed.
bool lockWithin(FileSystem& fs, int fd, const std::filesystem::path& lockFile, std::string* error,
                int waitMilliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        // The call never blocks, because a blocking flock could not honour the deadline.
        if (fs.flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return fail(error,
                        "cannot lock " + lockFile.string() + ": " + std::generic_category().message(errno));
        // The deadline is tested after an attempt, so a wait of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline)
            return fail(error, "cannot lock " + lockFile.string() + ": another process has held it for " +
                                   std::to_string(waitMilliseconds) + " ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& lockFile, std::string* error,
                                          FileSystem& fs, int waitMilliseconds) {
    // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise hold
    // the lock open too.
    const int fd = fs.open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail(error, "cannot open " + lockFile.string() + ": " + std::generic_category().message(errno));
        return std::nullopt;
    }
    if (!lockWithin(fs, fd, lockFile, error, waitMilliseconds)) {
        fs.close(fd);
        return std::nullopt;
    }
    return FileLock(fd, fs);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_), fs_(other.fs_) {
    // With -1 here the moved-from object's destructor closes nothing, so the lock has one owner.
    other.fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) fs_->close(fd_);  // closing the descriptor releases the lock
}

}  // namespace platform::storage
