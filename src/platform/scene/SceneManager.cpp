/*
 * Keeps the scene list and decides when one scene replaces another. Requests made during a frame
 * are only recorded; processPending() carries them out, with a plain load taking precedence over a
 * background one. A background load advances one step per call and shares an AsyncLoad with
 * whoever asked for it. Both routes stage the new scene first and meet in switchTo(), so a file
 * that fails to load leaves the old scene running.
 */
#include "platform/scene/SceneManager.h"
#include "platform/core/ShortText.h"

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/SceneGraph.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReading.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

SceneManager::SceneManager(SceneGraph& world, SceneLoader& loader) : world_(world), loader_(loader) {
    world_.setScenes(this);
}

// Defined here because the header only forward-declares StagedScene, and destroying the unique_ptr
// to it needs the complete type.
SceneManager::~SceneManager() = default;

void SceneManager::loadIndex(const std::filesystem::path& indexFile) {
    const std::string file = loader_.resolve(indexFile).string();
    const nlohmann::json index = readJsonFile(loader_.resolve(indexFile));
    if (!index.is_object() || !index.contains("scenes") || !index["scenes"].is_array())
        throw ContentError(file, "", "the scene list is an object with a \"scenes\" array");
    if (index["scenes"].empty()) throw ContentError(file, "/scenes", "the scene list names no scene");
    if (index.contains("start") && !index["start"].is_string())
        throw ContentError(file, "/start", "expected the name of a scene");
    scenes_.clear();
    start_ = index.contains("start") ? index["start"].get<std::string>() : "";
    for (std::size_t i = 0; i < index["scenes"].size(); ++i) {
        const nlohmann::json& s = index["scenes"][i];
        const std::string at = "/scenes/" + std::to_string(i);
        if (!s.is_object() || !s.contains("number") || !s["number"].is_number_integer() ||
            !s.contains("name") || !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
            throw ContentError(file, at, "each scene has a \"number\", a \"name\" and a \"file\"");
        int number = 0;
        try {
            // The check above accepts integers of 64 bits, such as 3000000000, which an int can't
            // hold, so the range gets its own error at "/number".
            number = detail::numberIn<int>(s["number"]);
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, at + "/number", e.what());
        }
        SceneEntry e{number, s["name"].get<std::string>(), s["file"].get<std::string>()};
        // Compared with the entries stored so far, so the later of two equal ones is reported:
        // "Menu" at indexes 0 and 1 fails at "/scenes/1".
        if (entry(e.number) || entry(e.name))
            throw ContentError(file, at, "scene number or name given twice");
        scenes_.push_back(std::move(e));
    }
    // Waits until the list is complete, since the start scene may stand anywhere in it.
    if (!start_.empty() && !entry(start_))
        throw ContentError(file, "/start", "no scene named " + quotedShort(start_) + " in the list");
}

// The pointer leads into scenes_ and is good only until the list is loaded again; the load
// requests therefore copy the entry.
const SceneEntry* SceneManager::entry(int number) const {
    for (const SceneEntry& s : scenes_)
        if (s.number == number) return &s;
    return nullptr;
}

const SceneEntry* SceneManager::startScene() const {
    if (const SceneEntry* named = entry(start_)) return named;
    // Without a matching start name the smallest number wins, whatever the order: 3, 1, 2 gives 1.
    // An empty list gives nullptr.
    const SceneEntry* lowest = nullptr;
    for (const SceneEntry& s : scenes_)
        if (!lowest || s.number < lowest->number) lowest = &s;
    return lowest;
}

const SceneEntry* SceneManager::entry(std::string_view name) const {
    for (const SceneEntry& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

// The line stays in lastError_ until the next failure; a later successful load does not clear it.
void SceneManager::fail(const std::string& line) {
    lastError_ = line;
    Log::info(line);
}

// Only records the request, so the last valid one in a frame wins. An unknown number is reported
// and leaves an earlier request standing.
void SceneManager::loadScene(int number) {
    if (const SceneEntry* s = entry(number))
        pending_ = *s;
    else
        fail("no scene number " + std::to_string(number) + " in the scene list");
}

void SceneManager::loadScene(std::string_view name) {
    if (const SceneEntry* s = entry(name))
        pending_ = *s;
    else
        fail("no scene named " + quotedShort(name) + " in the scene list");
}

// The result is never null: an unknown number returns a handle already marked failed and does not
// disturb a background load under way.
std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int number) {
    auto load = std::make_shared<AsyncLoad>();
    const SceneEntry* s = entry(number);
    if (!s) {
        fail("no scene number " + std::to_string(number) + " in the scene list");
        load->failed = true;
        return load;
    }
    // One background load exists at a time. Objects already staged for the earlier one are in the
    // world without running, so they must be discarded before it is replaced.
    if (background_ && background_->staged) loader_.discard(*background_->staged);
    background_ = Background{*s, load, nullptr, 0};
    return load;
}

// Expects a scene that staged without error, as the old objects are destroyed first. The active
// scene and count change before commit, so components that start up in it already see the new
// values.
void SceneManager::switchTo(const SceneEntry& scene, StagedScene& staged) {
    world_.destroySceneObjects();
    active_ = scene;
    ++loadCount_;
    loader_.commit(staged);
}

void SceneManager::loadNow(const SceneEntry& scene) {
    SOULRUN_ASSERT(!world_.locked(),
                   "SceneManager::loadNow() called during a frame or a lifecycle pass would destroy the "
                   "components being walked; call SceneManager::loadScene() (the scene is replaced at the "
                   "end of this frame) or loadSceneAsync()");
    // May throw, and does so before switchTo() has touched the running scene.
    SceneLoader::Staged staged = loader_.stage(std::filesystem::path("scenes") / scene.file);
    switchTo(scene, staged);
}

void SceneManager::processPending() {
    if (pending_) {
        SceneEntry scene = *pending_;
        // Cleared before loading, so that a bad scene is not tried again each frame and a
        // loadScene() made by a starting component is kept for the next call.
        pending_.reset();
        if (background_ && background_->staged) loader_.discard(*background_->staged);
        background_.reset();
        try {
            loadNow(scene);
        } catch (const ContentError& e) {
            fail(e.what());
        }
        return;
    }
    if (!background_) return;
    // Stages: 0 announces, 1 reads and builds, 2 waits for permission, 3 switches. With activation
    // allowed throughout, four calls are needed: progress 0.1, then 0.9, then no change, then 1.0.
    Background& b = *background_;
    if (b.stage == 0) {
        // the first frame only reports that loading has begun, so a loading screen can draw itself
        b.load->progress = 0.1f;
        b.stage = 1;
        return;
    }
    if (b.stage == 1) {
        try {
            // The whole file is read and built within this one call; the load is spread over
            // frames, not moved to another thread.
            b.staged =
                std::make_unique<StagedScene>(loader_.stage(std::filesystem::path("scenes") / b.scene.file));
        } catch (const ContentError& e) {
            fail(e.what());
            // Set before the reset, because b refers into background_. The caller's shared pointer
            // keeps the handle readable afterwards.
            b.load->failed = true;
            background_.reset();
            return;
        }
        b.load->progress = 0.9f;
        b.stage = 2;
        return;
    }
    if (b.stage == 2) {
        if (!b.load->allowSceneActivation) return;
        // the frame that allowed activation is still drawn over the old scene (a loading screen's full
        // bar); the new scene replaces it at the end of the next frame
        b.stage = 3;
        return;
    }
    // What is still needed is taken out first, since the reset ends b. Resetting before the switch
    // lets a component of the new scene ask for another background load without having it wiped
    // here.
    auto load = b.load;
    SceneEntry scene = b.scene;
    SceneLoader::Staged staged = std::move(*b.staged);
    background_.reset();
    switchTo(scene, staged);
    load->progress = 1.0f;
    load->isDone = true;
}

}  // namespace platform
