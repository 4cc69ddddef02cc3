#pragma once
// Leak checking under the sanitizers stops at the system libraries a window pulls in: D-Bus keeps a
// buffer for the life of the process and Mesa's driver keeps a few small blocks. The driver would be
// unloaded when the window closes, leaving its blocks unattributed, so under the sanitizers the window
// keeps it loaded and the suppressions name it. Elsewhere this does nothing.

namespace platform {

// Call while a GL context exists.
void keepGlDriverLoadedForLeakChecks();

}  // namespace platform
