#pragma once
#include <filesystem>

namespace platform {
class SceneManager;
}

namespace app {

// Before a run: every kept best run (progression/BestRuns) whose track was made on other content than the
// one this game runs on is replayed headless in a process of its own. One that still reaches the finish
// is kept with its new track; one that does not, or whose level is gone, is dropped with one line on
// stderr, never shown wrong. Runs kept on this content are left as they are. A page, which can start no
// second process, drops a run kept on other content with its line.
void checkBestRuns(const platform::SceneManager& scenes, const std::filesystem::path& contentDirectory);

}  // namespace app
