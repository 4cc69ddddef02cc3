#pragma once
#include <string>
#include <vector>

namespace platform {

// A program the game starts: by its path, or by its name on PATH, with its words handed over as they
// are, never through a shell, so that no character of a file name or address can become a command. A
// child that was started is reaped by `running()` once it has ended or by `wait()`; one left running when
// this object goes is left to run. A page has no programs to start: there `start` says no.
class ChildProcess {
  public:
    // Where the child's stdout and stderr go: the game's own, nowhere, or kept in the order it wrote them
    // (read by `wait()`).
    enum class Output { Inherit, Discard, Capture };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `argv` is the name the program sees as its own, then its arguments. False when it could not be
    // started, or while the child started last is still running.
    bool start(const std::string& program, const std::vector<std::string>& argv,
               Output output = Output::Inherit);
    // Whether the child still runs; once it has ended, it is reaped and exitStatus() tells how it ended.
    bool running();
    // Waits for the child's end (taking its kept output meanwhile) and returns exitStatus().
    int wait();

    // Its exit status; 128 + the signal that ended it; -1 when it was never started or is still running.
    int exitStatus() const { return exitStatus_; }
    // It ended by exiting, not by a signal.
    bool exited() const { return exited_; }
    // What it wrote on stdout and stderr, with Output::Capture.
    const std::string& output() const { return output_; }

  private:
    void ended(bool reaped, int waitStatus);
    void closeOutput();

    int pid_ = 0;
    int outputFd_ = -1;
    int exitStatus_ = -1;
    bool exited_ = false;
    std::string output_;
};

}  // namespace platform
