#pragma once
// A lock file held by another process, as a second game sharing the data folder holds it: a child that
// takes the lock and keeps it until release() (or the end of the object, or of the test program).
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/FileLock.h"

namespace test {

class LockHeldElsewhere {
  public:
    explicit LockHeldElsewhere(const std::filesystem::path& lockFile) {
        int ready[2], done[2];
        if (pipe(ready) != 0 || pipe(done) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(done[1]);
            std::string error;
            const auto held = platform::storage::FileLock::acquire(lockFile, &error,
                                                                   platform::storage::FileSystem::posix(), 0);
            char answer = held ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            // until the parent lets go or ends: the pipe's end of file
            while (read(done[0], &answer, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(done[0]);
        release_ = done[1];
        char answer = 'n';
        holding_ = child_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;
    ~LockHeldElsewhere() { release(); }

    // Whether the other process took the lock.
    bool holding() const { return holding_; }

    // The other process lets go of the lock and ends.
    void release() {
        if (release_ >= 0) close(release_);
        release_ = -1;
        if (child_ > 0) waitpid(child_, nullptr, 0);
        child_ = -1;
        holding_ = false;
    }

  private:
    pid_t child_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

}  // namespace test
