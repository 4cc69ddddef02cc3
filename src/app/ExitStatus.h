#pragma once
#include <cstdio>
#include <string>

namespace app {

// The program's exit status, the same for every command and backend.
enum ExitStatus : int {
    kExitOk = 0,
    // the content could not be loaded, a file could not be written, no window could be opened
    kExitFailed = 1,
    // bad input: an unknown flag or value, an unreadable or malformed input file, a scene not in the list
    kExitBadInput = 2,
};

// A failure's one line on stderr ("soulrun: <line>"), and the status the program then exits with.
inline int fail(const std::string& line, int status) {
    std::fprintf(stderr, "soulrun: %s\n", line.c_str());
    return status;
}

}  // namespace app
