#pragma once
// The options that `soulrun`, `soulrun play` and `soulrun run` share, with their checks; the page reads the
// same settings from its address through them.
#include <CLI/CLI.hpp>

#include "app/RunOptions.h"

namespace app {

void addCommonOptions(CLI::App& command, RunOptions& options);
// The window's: size, full screen, screenshot, frame cap.
void addWindowOptions(CLI::App& command, RunOptions& options);

}  // namespace app
