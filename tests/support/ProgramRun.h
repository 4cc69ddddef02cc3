#pragma once
// Runs the game's program as a player or a script would, for the tests of its command line and runs.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct ProgramResult {
    int status = -1;     // the exit status, -1 when the program could not be started or did not exit
    std::string output;  // what it wrote on stdout and stderr, in the order it wrote it
};

// `<program> <arguments>`, through the shell (so arguments are split and quoted as on a command line).
inline ProgramResult runProgramAt(const std::string& program, const std::string& arguments) {
    const std::string command = program + " " + arguments + " 2>&1";
    ProgramResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// `soulrun <arguments>`, the program of this build.
inline ProgramResult runProgram(const std::string& arguments) {
    return runProgramAt(SOULRUN_BINARY, arguments);
}

}  // namespace test
