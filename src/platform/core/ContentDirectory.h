#pragma once
#include <filesystem>

namespace platform {

// Where the game's data lives (scenes, prefabs, animations, audio, fonts, textures).
struct ContentDirectory {
    static std::filesystem::path& path() {
        static std::filesystem::path dir = SOULRUN_CONTENT_DIR;
        return dir;
    }
};

}  // namespace platform
