#pragma once
// A small world for tests: loader, scene list, event system, and a clock stepped in fixed frames.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdClient.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/World.h"
#include "support/TempDir.h"

namespace test {

inline std::string fixture(const std::string& name) {
    return std::string(SOULRUN_FIXTURES_DIR) + "/" + name;
}

struct TestScene {
    // A test that has not chosen a data directory gets a fresh one, so that no test writes into the
    // player's own save file and preferences.
    struct OwnDataDirectory {
        std::unique_ptr<TempDir> dir;
        OwnDataDirectory() {
            if (platform::storage::dataDirectory() != platform::storage::defaultDataDirectory()) return;
            dir = std::make_unique<TempDir>();
            platform::storage::setDataDirectory(dir->path());
        }
        ~OwnDataDirectory() {
            if (dir) platform::storage::setDataDirectory({});
        }
    } dataDirectory;
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};

    TestScene() {
        platform::Time::reset();
        platform::Log::clear();
        platform::Keyboard::reset();
        platform::RenderSettings::reset();
        platform::Random::seed(1);
        world.setEndOfFrame([this] {
            if (platform::AdClient* ads = platform::AdClient::current())
                ads->deliverNotifications(platform::Time::unscaledDeltaTime);
            scenes.processPending();
        });
    }

    // Builds and starts a scene from JSON text: {"objects": [...]}.
    std::vector<platform::GameObject*> load(const char* jsonText) {
        return loadJson(nlohmann::json::parse(jsonText));
    }
    std::vector<platform::GameObject*> loadJson(const nlohmann::json& document) {
        auto staged = loader.stageJson(document, "test scene");
        loader.commit(staged);
        return staged.roots;
    }
    // Loads a scene of the scene list by name, as the game does.
    void loadScene(const std::string& name) {
        if (scenes.scenes().empty()) scenes.loadIndex();
        scenes.loadNow(*scenes.entry(name));
    }

    void frame(float dt = 1.0f / 60.0f) {
        world.tick(dt);
        platform::Keyboard::endFrame();
    }
    // Runs whole frames for `seconds` of real time.
    void run(float seconds, float fps = 60.0f) {
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i) frame(1.0f / fps);
    }

    platform::GameObject& object(const std::string& path) {
        platform::GameObject* o = world.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
};

}  // namespace test
