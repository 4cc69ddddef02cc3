#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace platform::storage {

// The few POSIX calls the file layer makes, behind an interface so tests can fail any one of them.
// Each call returns what its POSIX namesake returns and sets errno the same way.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t write(int fd, const void* buffer, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    virtual int lstat(const char* path, struct stat* status) = 0;
    virtual int fstat(int fd, struct stat* status) = 0;
    virtual int flock(int fd, int operation) = 0;

    // The real file system of the machine.
    static FileSystem& posix();
};

}  // namespace platform::storage
