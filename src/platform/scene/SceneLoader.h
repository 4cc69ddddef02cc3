#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/ContentError.h"
#include "platform/scene/Schema.h"

namespace platform {

class SceneGraph;
class GameObject;

// A reference field waiting for its target: resolved after every object of the load exists.
struct PendingReference {
    Component* owner = nullptr;
    std::string path;
    std::string pointer;  // JSON pointer of the field, for the error line
    // Stores the object at `path` (or a component on it); false when the object lacks the needed part.
    std::function<bool(GameObject*)> assign;
    bool many = false;
};

struct PendingCalls {
    std::vector<BoundCall>* out = nullptr;
    Component* owner = nullptr;
    nlohmann::json entries;
    std::string pointer;
};

struct LoadContext {
    std::string file;
    std::vector<PendingReference> references;
    std::vector<PendingCalls> calls;
    std::vector<GameObject*> roots;  // of this load, searched first for absolute paths
    std::vector<std::pair<const Component*, std::string>> built;  // each component and its JSON pointer
    std::map<const GameObject*, std::string> objects;             // each object and its JSON pointer
    bool wholeWorld = false;  // absolute paths may also name any object of the running world
};

// A scene file read, checked and staged: nothing of it runs until the loader commits it.
struct StagedScene {
    std::vector<GameObject*> roots;
    std::shared_ptr<const nlohmann::json> document;
    std::string file;
};

// Builds scene objects from JSON scene files (and the prefab files they name) under the content folder:
// the prefabs are laid in first (PrefabExpansion), then every object and component is built here, then
// references and calls are given their targets (ReferenceResolver) and the types' checks run. A broken
// file fails the whole load with a ContentError line — file, JSON pointer, problem — and leaves the world
// as it was.
class SceneLoader {
  public:
    SceneLoader(SceneGraph& world, std::filesystem::path contentDirectory);

    // Reads, checks and stages a scene file (relative to the content folder or absolute). Nothing runs
    // until commit().
    using Staged = StagedScene;
    Staged stage(const std::filesystem::path& file);
    Staged stageJson(const nlohmann::json& document, const std::string& file);
    void commit(const Staged& staged);
    void discard(Staged& staged);
    // stage() then commit().
    std::vector<GameObject*> load(const std::filesystem::path& file);

    // Copies a template object (with its children) into the scene under `parent`, as the scene data
    // describes it; relative references inside the copy point into the copy.
    GameObject* instantiate(const GameObject& original, GameObject* parent);

    const std::filesystem::path& contentDirectory() const { return contentDirectory_; }
    std::filesystem::path resolve(const std::filesystem::path& file) const;

  private:
    nlohmann::json readJson(const std::filesystem::path& file) const;
    bool keptAlready(const nlohmann::json& node) const;
    GameObject& buildObject(const nlohmann::json& node, const std::string& pointer, LoadContext& context,
                            const std::shared_ptr<const nlohmann::json>& document);
    void buildComponent(GameObject& object, const nlohmann::json& node, const std::string& pointer,
                        LoadContext& context);
    static void checkContent(const LoadContext& context);
    static void applyRenderSettings(const nlohmann::json& document, const std::string& file, bool store);

    SceneGraph& world_;
    std::filesystem::path contentDirectory_;
};

}  // namespace platform
