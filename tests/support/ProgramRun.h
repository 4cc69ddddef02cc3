#pragma once
// Runs the game's program as a player or a script would, for the tests of its command line and runs.
#include <string>

#include "platform/core/ChildProcess.h"

namespace test {

struct ProgramResult {
    int status = -1;     // the exit status, -1 when the program could not be started or did not exit
    std::string output;  // what it wrote on stdout and stderr, in the order it wrote it
};

// `<program> <arguments>`, through the shell (so arguments are split and quoted as on a command line).
inline ProgramResult runProgramAt(const std::string& program, const std::string& arguments) {
    ProgramResult r;
    platform::ChildProcess shell;
    if (!shell.start("/bin/sh", {"sh", "-c", program + " " + arguments},
                     platform::ChildProcess::Output::Capture))
        return r;
    shell.wait();
    r.output = shell.output();
    r.status = shell.exited() ? shell.exitStatus() : -1;
    return r;
}

// `soulrun <arguments>`, the program of this build.
inline ProgramResult runProgram(const std::string& arguments) {
    return runProgramAt(SOULRUN_BINARY, arguments);
}

}  // namespace test
