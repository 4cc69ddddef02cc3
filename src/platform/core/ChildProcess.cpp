/*
 * Runs a program directly, without a shell, and collects its exit status and, if asked, its output
 * through a pipe. pid_ is above 0 only while a child has not been reaped; running() polls it,
 * wait() blocks, and both finish through ended(). Under Emscripten start() always fails.
 */
#include "platform/core/ChildProcess.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <utility>

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace platform {

// Only the pipe is closed: a child still running is neither stopped nor waited for.
ChildProcess::~ChildProcess() {
    closeOutput();
}

// The source gives up its pid and descriptor, so one object alone reaps the child and closes the
// pipe.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)),
      outputFd_(std::exchange(other.outputFd_, -1)),
      exitStatus_(other.exitStatus_),
      exited_(other.exited_),
      output_(std::move(other.output_)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // Without this check a self-move would close the object's own pipe.
    if (this == &other) return *this;
    closeOutput();
    pid_ = std::exchange(other.pid_, 0);
    outputFd_ = std::exchange(other.outputFd_, -1);
    exitStatus_ = other.exitStatus_;
    exited_ = other.exited_;
    output_ = std::move(other.output_);
    return *this;
}

#if defined(__EMSCRIPTEN__)

bool ChildProcess::start(const std::string&, const std::vector<std::string>&, Output) {
    return false;
}

bool ChildProcess::running() {
    return false;
}

int ChildProcess::wait() {
    return exitStatus_;
}

void ChildProcess::ended(bool, int) {}

void ChildProcess::closeOutput() {}

#else

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& argv, Output output) {
    // running() also reaps a child that has ended, which makes the object free for another start.
    if (running()) return false;
    closeOutput();
    exitStatus_ = -1;
    exited_ = false;
    output_.clear();
    std::vector<char*> words;
    // The pointers refer to argv's own strings, which outlive the spawn call.
    for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made by dup2
    // lack the flag and stay open.
    if (output == Output::Capture && pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Discard) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    } else if (output == Output::Capture) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    }
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::Capture) {
        // The parent must drop its write end, or the read in wait() would never reach the end of
        // the output.
        close(pipeFds[1]);
        if (spawned == 0)
            outputFd_ = pipeFds[0];
        else
            close(pipeFds[0]);
    }
    if (spawned != 0) return false;
    pid_ = child;
    return true;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t reaped = waitpid(pid_, &status, WNOHANG);
    if (reaped == 0) return true;
    // An interrupted call says nothing about the child, so it counts as running until the next
    // check.
    if (reaped < 0 && errno == EINTR) return true;
    ended(reaped > 0, status);
    return false;
}

int ChildProcess::wait() {
    // The output is drained before waiting, since a child blocked on a full pipe would never exit.
    if (outputFd_ >= 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(outputFd_, buffer, sizeof buffer);
            if (got > 0) {
                output_.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                break;
            }
        }
        closeOutput();
    }
    if (pid_ <= 0) return exitStatus_;
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    ended(reaped > 0, status);
    return exitStatus_;
}

void ChildProcess::ended(bool reaped, int waitStatus) {
    pid_ = 0;
    // An exit code of 3 gives 3, an end by signal 9 gives 128 + 9 = 137, and a child whose status
    // could not be had gives -1.
    exited_ = reaped && WIFEXITED(waitStatus);
    if (exited_)
        exitStatus_ = WEXITSTATUS(waitStatus);
    else if (reaped && WIFSIGNALED(waitStatus))
        exitStatus_ = 128 + WTERMSIG(waitStatus);
    else
        exitStatus_ = -1;
}

void ChildProcess::closeOutput() {
    if (outputFd_ < 0) return;
    close(outputFd_);
    outputFd_ = -1;
}

#endif

}  // namespace platform
