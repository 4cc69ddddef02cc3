#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace app {

// What a level's run depends on in the content folder, as one number: the scene's file and every prefab
// and animation (block designs, hazards, the runner). A kept run whose fingerprint differs was played on
// other content, and its track may no longer be where the level is.
class ContentFingerprint {
  public:
    explicit ContentFingerprint(std::filesystem::path contentDirectory)
        : directory_(std::move(contentDirectory)) {}

    // The fingerprint of the scene file under content/scenes (0 when it cannot be read).
    std::uint64_t ofScene(const std::string& sceneFile);

  private:
    std::uint64_t shared();

    std::filesystem::path directory_;
    std::optional<std::uint64_t> shared_;
    std::map<std::string, std::uint64_t> scenes_;
};

}  // namespace app
