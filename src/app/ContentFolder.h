#pragma once
#include <filesystem>
#include <string>

namespace app {

// Chooses the folder the game reads its scenes, sounds and fonts from: `given` (--content-dir) when set,
// else the source tree's content/ for a program run from its build tree, else `installed`. The folder must
// hold its scene list as a regular file; an installed game never reaches for a build tree instead. False
// with a one-line reason when the chosen folder cannot serve.
bool chooseContentFolder(const std::filesystem::path& given, const std::filesystem::path& installed,
                         std::string& error);

// The installed content's folder: `fromProgram` (e.g. "../share/games/soulrun") away from the program.
std::filesystem::path installedContent(const char* argv0, const std::filesystem::path& fromProgram);

}  // namespace app
