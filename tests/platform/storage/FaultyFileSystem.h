/*
 * Lets a test make one chosen file operation fail while other calls reach the posix file system.
 * The calls that can fail ask fails() first, which counts them by operation and, at the chosen
 * occurrence, sets errno as a real call would. The counts cover all paths and descriptors used
 * through one object, so a fresh object is needed to start again from 0.
 */
#pragma once

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "platform/storage/FileSystem.h"

namespace platform::storage {

// The real file system, except that one call fails: the `occurrence`-th (from 0) call of `operation`
// fails with `error`. A failing write first writes half of what it was given, as a disk that fills up does.
class FaultyFileSystem final : public FileSystem {
  public:
    // The values index counts_, so its size has to grow with this list. With none, no call ever
    // matches and nothing fails.
    enum class Operation { none, open, read, write, fsync, close, rename, flock };

    FaultyFileSystem(Operation operation, int occurrence = 0, int error = EIO)
        : operation_(operation), occurrence_(occurrence), error_(error) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (fails(Operation::open)) return -1;
        return real().open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override {
        if (fails(Operation::read)) return -1;
        return real().read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
        // The short write leaves the counter alone, so the caller's next write still matches and
        // fails. With occurrence 0 and 3 bytes, the first call writes 1 byte and returns 1, and
        // the call for the other 2 returns -1. A single byte cannot be halved and fails at once.
        if (operation_ == Operation::write && !halfWritten_ &&
            counts_[index(Operation::write)] == occurrence_ && size > 1) {
            halfWritten_ = true;
            return real().write(fd, buffer, size / 2);
        }
        if (fails(Operation::write)) return -1;
        return real().write(fd, buffer, size);
    }
    int fsync(int fd) override {
        if (fails(Operation::fsync)) return -1;
        return real().fsync(fd);
    }
    int close(int fd) override {
        // The descriptor is closed even when the call reports an error, as on Linux.
        bool failing = fails(Operation::close);
        int result = real().close(fd);
        if (failing) {
            // Set again after the real close, which may have changed errno since fails() set it.
            errno = error_;
            return -1;
        }
        return result;
    }
    int rename(const char* from, const char* to) override {
        if (fails(Operation::rename)) return -1;
        return real().rename(from, to);
    }
    int unlink(const char* path) override { return real().unlink(path); }
    int lstat(const char* path, struct stat* status) override { return real().lstat(path, status); }
    int fstat(int fd, struct stat* status) override { return real().fstat(fd, status); }
    int flock(int fd, int operation) override {
        if (fails(Operation::flock)) return -1;
        return real().flock(fd, operation);
    }

    // Tells a test that the chosen call was really reached; the half write alone does not count.
    bool failed() const { return failed_; }

  private:
    static FileSystem& real() { return FileSystem::posix(); }
    static std::size_t index(Operation operation) { return static_cast<std::size_t>(operation); }

    bool fails(Operation operation) {
        int count = counts_[index(operation)]++;
        if (operation != operation_ || count != occurrence_) return false;
        failed_ = true;
        errno = error_;
        return true;
    }

    Operation operation_;
    int occurrence_;
    int error_;
    int counts_[8] = {};
    bool halfWritten_ = false;
    bool failed_ = false;
};

}  // namespace platform::storage
