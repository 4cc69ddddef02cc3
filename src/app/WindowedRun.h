#pragma once
#include "app/RunOptions.h"

namespace app {

// Opens the window and plays until it is closed. Returns the exit status: 0, or 1 when no window can be
// opened or the content is broken.
int runWindowed(const RunOptions& options);

}  // namespace app
