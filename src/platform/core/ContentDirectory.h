#pragma once
#include <filesystem>

namespace platform {

// Where the game's data lives (scenes, prefabs, animations, audio, fonts, textures). A program run from its
// build tree (the game, its tests and benchmarks) starts with the source tree's content/; an installed game
// is told where its content is, and starts with none.
struct ContentDirectory {
    static std::filesystem::path& path();
    // The source tree's content/ when this program runs from a build tree, else an empty path.
    static std::filesystem::path buildTree();
};

}  // namespace platform
