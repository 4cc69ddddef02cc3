#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Where a part of a scene expanded with its prefabs was written: the file and the pointer inside it.
struct SourcePlace {
    std::string file;
    std::string pointer;
};

// Replaces each prefab instance of a scene by its prefab (content/prefabs/...) with the instance's keys laid
// over it, and notes where every part of the expanded tree comes from, so that an error found later names
// the file and place that hold the bad value. Checks the shape of every object on the way (an object, its
// children an array, its components objects with a type) and the scene's size.
class PrefabExpansion {
  public:
    // A scene may ask this much of the loader, prefabs included; the game's scenes stay far below.
    static constexpr int kMaxPrefabDepth = 16;
    static constexpr int kMaxObjectDepth = 64;
    static constexpr std::size_t kMaxObjects = 50000;

    explicit PrefabExpansion(std::filesystem::path prefabsFolder)
        : prefabsFolder_(std::move(prefabsFolder)) {}

    // Expands the root object at `pointer` of `file` in place; throws ContentError.
    void expandRoot(nlohmann::json& object, const std::string& file, const std::string& pointer);
    // The origin of the value at `expanded`, from the nearest part whose origin is noted.
    SourcePlace locate(const std::string& expanded, const std::string& file) const;

  private:
    // `expanded` is a node's pointer in the expanded document, `pointer` its pointer in `file`.
    struct Place {
        const std::string& file;
        std::string pointer;
        std::string expanded;
        int prefabDepth = 0;
        int objectDepth = 0;
    };
    void expand(nlohmann::json& node, const Place& at);
    void checkShape(const nlohmann::json& node, const Place& at);
    // The children of `node` at `at`, the first of them at child number `firstExpanded` of the expansion.
    void expandChildren(nlohmann::json& node, const Place& at, std::size_t firstExpanded);
    nlohmann::json readPrefab(const nlohmann::json& node, const Place& at) const;
    // The instance's keys laid over the expanded prefab: its components patch the prefab's components of
    // the same type, its children come after the prefab's, any other key replaces the prefab's.
    void layOver(nlohmann::json& prefab, const nlohmann::json& instance, const Place& at);
    void patchComponents(nlohmann::json& components, const nlohmann::json& patches, const std::string& from,
                         const std::string& to, const std::string& file);

    std::filesystem::path prefabsFolder_;
    std::map<std::string, SourcePlace> origins_;  // by pointer in the expanded document
    std::size_t objects_ = 0;
};

}  // namespace platform
