#pragma once
// Leak checking under the sanitizers stops at system libraries that the window pulls in: D-Bus keeps
// a buffer for the process's life and Mesa's driver keeps a few small blocks. The driver is unloaded
// when the window closes, which would leave its blocks unattributed, so a test that opens a window
// keeps the driver loaded and the suppressions name it.
namespace platform::testing {

// Call while a GL context exists.
void keepGlDriverLoaded();

}  // namespace platform::testing
