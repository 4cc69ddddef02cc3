#pragma once
// The settings a page takes from its address, as the command line's flags: ?scene=2&seed=7&autoplay&cheats
// &ad-fill=none&max-fps=30. Each is checked as its flag is; one with a bad value, or that the page does not
// know, is a line in `problems` and keeps its default.
#include <string>
#include <string_view>
#include <vector>

#include "app/RunOptions.h"

namespace app {

RunOptions pageSettings(std::string_view query, std::vector<std::string>& problems);

}  // namespace app
