// Fuzz target for a scene file with its prefabs: the input is a scene and up to three prefabs, apart by
// lines "----", written as scenes/s.json and prefabs/p0.json to p2.json of a content folder whose other
// prefabs are the game's own. The scene is loaded and, when it loads, played for a few frames. No input
// may crash, hang, leak or trip a sanitizer: a bad file is one ContentError line naming a file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/FolderRemovedAtExit.h"

namespace {

constexpr int kPrefabs = 3;
constexpr int kFrames = 5;

// A content folder of the fuzzer's own: its prefabs folder holds links to the game's prefab folders.
const std::filesystem::path& content() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path game = platform::ContentDirectory::path();
        const std::filesystem::path d = test::folderRemovedAtExit(
            std::filesystem::temp_directory_path() / ("soulrun-fuzz-scene-" + std::to_string(getpid())));
        std::filesystem::create_directories(d / "scenes");
        std::filesystem::create_directories(d / "prefabs");
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(game / "prefabs"))
            std::filesystem::create_symlink(entry.path(), d / "prefabs" / entry.path().filename(), ec);
        return d;
    }();
    return folder;
}

void put(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = content();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[1 + kPrefabs];
    for (int i = 0; i < 1 + kPrefabs; ++i) {
        const std::size_t cut = i < kPrefabs ? input.find("\n----\n") : std::string_view::npos;
        parts[i] = input.substr(0, cut);
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 6);
    }
    put(folder / "scenes/s.json", parts[0]);
    for (int i = 0; i < kPrefabs; ++i)
        put(folder / "prefabs" / ("p" + std::to_string(i) + ".json"), parts[1 + i]);

    resetRegistryToInitial();
    platform::Time::reset();
    platform::Log::clear();
    {
        platform::World world;
        platform::SceneLoader loader{world, folder};
        platform::SceneManager scenes{world, loader};
        platform::EventSystem events{world};
        world.setEndOfFrame([&] { scenes.processPending(); });
        try {
            loader.load(folder / "scenes/s.json");
        } catch (const platform::ContentError& e) {
            const std::string line = e.what();
            if (line.empty() || line.find('\n') != std::string::npos) std::abort();
            ZuzuzeController::deathEvent.clear();
            return 0;
        }
        for (int frame = 0; frame < kFrames; ++frame) world.tick(1.0f / 60.0f);
    }
    // the class's event outlives the scene's objects
    ZuzuzeController::deathEvent.clear();
    resetRegistryToInitial();
    return 0;
}
