#pragma once
#include "app/FrameLoop.h"
#include "app/RunOptions.h"

namespace app {

// A whole run over a backend, windowed or headless alike: opens the backend at the options' size, reads the
// input script, starts the session at the options' scene, runs the frame loop, then writes the screenshot and
// the state dump asked for. Every failure prints one line on stderr. Returns the exit status (ExitStatus).
// `windowed`: the simulated ad network shows its cards (a window shows them, a headless run has no one to).
int runGame(const RunOptions& options, platform::Backend& backend, const FramePacing& pacing, bool windowed);

}  // namespace app
