#pragma once

namespace app {

// The program's exit status, the same for every command and backend.
enum ExitStatus : int {
    kExitOk = 0,
    // the content could not be loaded, a file could not be written, no window could be opened
    kExitFailed = 1,
    // bad input: an unknown flag or value, an unreadable or malformed input file, a scene not in the list
    kExitBadInput = 2,
};

}  // namespace app
