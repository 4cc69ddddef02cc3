#pragma once
#include <filesystem>

#include "app/RunOptions.h"

namespace platform {
class Backend;
}

namespace app {

class ReplayViewer;

// Whether an --input file is a recording of a windowed run (rather than an input script).
bool isRecordingFile(const std::filesystem::path& file);

// `soulrun run --headless --input RECORDING`: the recorded run again, headless, with its recorded frame
// steps, from its recorded start (scene, seed, screen, ad network, save file and preferences), to the state
// the window was in when the recording ended. Without --data-dir it plays in a fresh temporary folder.
// Returns the exit status; every failure is one line on stderr.
int runReplay(const RunOptions& options);

// The same replay on another backend: with a viewer (a window), its frames run as the viewer lets them and
// its input comes through the viewer's playback.
int runReplayOn(const RunOptions& options, platform::Backend& backend, ReplayViewer* viewer);

}  // namespace app
