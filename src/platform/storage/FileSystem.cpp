/*
 * Forwards every call of the interface straight to the POSIX function of the same name, so return
 * values, errno, short reads and writes, and interrupted calls reach the caller as they are.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::storage {
namespace {

class PosixFileSystem final : public FileSystem {
  public:
    // The leading :: here and below picks the global function; a plain open() would find this
    // member and recurse.
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    ssize_t write(int fd, const void* buffer, std::size_t size) override { return ::write(fd, buffer, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
    int lstat(const char* path, struct stat* status) override { return ::lstat(path, status); }
    int fstat(int fd, struct stat* status) override { return ::fstat(fd, status); }
    int flock(int fd, int operation) override { return ::flock(fd, operation); }
};

}  // namespace

FileSystem& FileSystem::posix() {
    // Built at the first call and then shared by every caller; it holds no state.
    static PosixFileSystem instance;
    return instance;
}

}  // namespace platform::storage
