#pragma once
// SDL's database of game-controller mappings, for pads it does not know itself: the file
// SDL_GAMECONTROLLERCONFIG_FILE names, else "gamecontrollerdb.txt" in the game's config folder. The file is
// outside input: read only when it is a regular file of at most kMaxControllerMappingBytes.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

inline constexpr std::size_t kMaxControllerMappingBytes = 4u << 20;
inline constexpr const char* kControllerMappingsName = "gamecontrollerdb.txt";

struct ControllerMappingsFile {
    std::filesystem::path path;  // empty: none to read
    bool named = false;          // named by the environment, so a missing one is worth a line
};

// `variable` is the value of SDL_GAMECONTROLLERCONFIG_FILE (or null); `configDir` the config folder (empty
// for none).
ControllerMappingsFile controllerMappingsFile(const char* variable, const std::filesystem::path& configDir);

// Adds the file's mappings to SDL's (the game-controller subsystem must be on); false with one line naming
// the file and what is wrong. A default file that is not there is no error.
bool addControllerMappings(const ControllerMappingsFile& file, std::string& error);

// SDL reads SDL_GAMECONTROLLERCONFIG_FILE itself, whole and without a word on failure, when its
// game-controller subsystem starts: before that, this leaves the file to addControllerMappings.
void keepSdlFromReadingMappings();

}  // namespace platform
