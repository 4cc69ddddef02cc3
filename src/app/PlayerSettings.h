#pragma once
#include <filesystem>

namespace app {

// The player's own settings in the settings file `configFile` (config.json): the assist and display
// settings and the controls, read into the game and written back there after each change. A file that
// does not read is one warning line naming it and what is wrong; the defaults hold and the file is never
// written over. The window keeps the file in the configuration folder, the page in its data folder.
void openPlayerSettings(const std::filesystem::path& configFile);

}  // namespace app
