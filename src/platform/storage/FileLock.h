#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/FileSystem.h"

namespace platform::storage {

// An exclusive lock on a lock file, so that processes sharing a data directory take turns with a file:
// held while it is read and moved aside or replaced. The system releases it when the holder dies, so a
// killed process never leaves it taken.
class FileLock {
  public:
    // How long a caller waits for another process to finish with the file before giving up.
    static constexpr int defaultWaitMilliseconds = 2000;

    // The lock, or nothing with `*error` set to one line naming the lock file and what went wrong.
    static std::optional<FileLock> acquire(const std::filesystem::path& lockFile, std::string* error,
                                           FileSystem& fs = FileSystem::posix(),
                                           int waitMilliseconds = defaultWaitMilliseconds);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    ~FileLock();

  private:
    FileLock(int fd, FileSystem& fs) : fd_(fd), fs_(&fs) {}

    int fd_ = -1;
    FileSystem* fs_ = nullptr;
};

}  // namespace platform::storage
