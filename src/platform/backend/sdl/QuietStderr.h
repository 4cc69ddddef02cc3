#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

// While SDL probes the system's drivers, stderr goes nowhere: with no sound card the sound library prints
// a screenful of its own configuration errors, and with no display the display libraries print theirs,
// before SDL gives up. The reason still reaches the player as our one line, from SDL_GetError().
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace platform
