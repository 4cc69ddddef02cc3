#pragma once
#include "app/RunOptions.h"

namespace app {

// Runs the game without window or sound device in fixed frames, fed by the input script. Returns the
// process exit status: 0, 1 (content could not be loaded or a file written), 2 (bad input).
int runHeadless(const RunOptions& options);

}  // namespace app
