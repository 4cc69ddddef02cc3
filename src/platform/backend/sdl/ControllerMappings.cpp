/*
 * Picks the one mapping file to read, the one named by the environment before the default in the
 * config folder, and feeds its bytes to SDL.
 */
#include "platform/backend/sdl/ControllerMappings.h"

#include <SDL.h>

#include "platform/storage/FileStore.h"

namespace platform {

ControllerMappingsFile controllerMappingsFile(const char* variable, const std::filesystem::path& configDir) {
    if (variable && variable[0] != '\0') return {variable, true};
    if (configDir.empty()) return {};
    return {configDir / kControllerMappingsName, false};
}

bool addControllerMappings(const ControllerMappingsFile& file, std::string& error) {
    if (file.path.empty()) return true;
    // Only the default file may be missing in silence; a named one goes on to the read, which
    // reports it.
    if (!file.named && !storage::fileExists(file.path)) return true;
    std::string problem;
    const auto bytes = storage::readNamedFile(file.path, kMaxControllerMappingBytes, problem);
    if (!bytes) {
        error = file.path.string() + ": " + problem;
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 has SDL free the stream, on failure too.
    if (!stream || SDL_GameControllerAddMappingsFromRW(stream, 1) < 0) {
        error = file.path.string() + ": not a controller mapping list: " + SDL_GetError();
        return false;
    }
    return true;
}

void keepSdlFromReadingMappings() {
    // Override priority is needed because an environment variable beats a hint set at normal
    // priority.
    SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG_FILE, "", SDL_HINT_OVERRIDE);
}

}  // namespace platform
