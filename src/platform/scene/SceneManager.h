#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SceneEntry {
    int number = 0;
    std::string name;
    std::string file;  // under content/scenes
};

// A scene loading in the background: progress climbs to 0.9 while the file is read and built, then waits
// for allowSceneActivation before the new scene replaces the old one.
struct AsyncLoad {
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
};

// The scene list (number, name, file) and the loading of scenes by number or name. A load asked for
// during a frame happens at the end of that frame; objects kept alive survive it.
class SceneGraph;
class SceneLoader;
struct StagedScene;

class SceneManager {
  public:
    SceneManager(SceneGraph& world, SceneLoader& loader);
    ~SceneManager();

    // Reads content/scenes/index.json (or the given file); throws ContentError.
    void loadIndex(const std::filesystem::path& indexFile = "scenes/index.json");
    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    const SceneEntry* entry(int number) const;
    const SceneEntry* entry(std::string_view name) const;
    // The scene the game starts at: the list's "start" name, else its lowest number.
    const SceneEntry* startScene() const;

    void loadScene(int number);
    void loadScene(std::string_view name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int number);
    // Replaces the running scene now; throws ContentError and keeps the old scene when the file is bad.
    // Between frames only (start-up, tests): during a frame, loadScene() replaces it at the frame's end.
    void loadNow(const SceneEntry& scene);

    int activeSceneNumber() const { return active_ ? active_->number : -1; }
    std::string activeSceneName() const { return active_ ? active_->name : std::string{}; }
    // How many scenes have been loaded so far: a scene loaded again (a replay of a level) counts again.
    int loadCount() const { return loadCount_; }
    const std::string& lastError() const { return lastError_; }

    // End of frame: carries out the loads asked for.
    void processPending();

    SceneLoader& loader() { return loader_; }

  private:
    void switchTo(const SceneEntry& scene, StagedScene& staged);
    void fail(const std::string& line);

    SceneGraph& world_;
    SceneLoader& loader_;
    std::vector<SceneEntry> scenes_;
    std::string start_;
    std::optional<SceneEntry> active_;
    int loadCount_ = 0;
    std::optional<SceneEntry> pending_;
    struct Background {
        SceneEntry scene;
        std::shared_ptr<AsyncLoad> load;
        std::unique_ptr<StagedScene> staged;
        int stage = 0;
    };
    std::optional<Background> background_;
    std::string lastError_;
};

}  // namespace platform
