/*
 * Gathers the state of a session into one JSON tree and writes it as text. dumpState assembles the
 * tree from a helper for each larger section and reads the clock, preferences and log directly,
 * some of them from static state rather than the session. writeStateDump turns the finished tree
 * into indented text and hands it to the file store. nlohmann's default object sorts its keys, so
 * the order of the assignments here does not decide the order in the file.
 */
#include "app/StateDump.h"

#include <string>

#include "app/GameSession.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReading.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Xp_manager.h"

namespace app {

using nlohmann::json;

namespace {

// A registry holder's fields by name.
template <class Holder>
json fieldsOf() {
    // Starts as an empty object, since a default json is null and a holder without fields would
    // then print as null.
    json fields = json::object();
    Holder::forEachField([&](const char* name, const auto& value) { fields[name] = value; });
    return fields;
}

}  // namespace

// The keys are written out here by hand, so another holder appears in the dump only once it is
// added to this list.
json registryState() {
    return {{"Xp_manager", fieldsOf<Xp_manager>()},
            {"Gold_manager", fieldsOf<Gold_manager>()},
            {"LevelComplete", fieldsOf<LevelComplete>()}};
}

json adsState(GameSession& session) {
    platform::SimulatedAdClient& ads = session.ads();
    json shows = json::object();
    // Only the kinds in this list are reported; a new AdKind has to be added here too.
    for (platform::AdKind kind :
         {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo, platform::AdKind::Banner})
        shows[platform::adKindName(kind)] = ads.shows(kind);
    return {{"calls", ads.calls()},
            {"droppedCalls", ads.droppedCalls()},
            {"shows", shows},
            {"bannerShown", ads.bannerShown()}};
}

json objectState(GameSession& session, const std::string& path) {
    const platform::GameObject* object = session.world().find(path);
    // Becomes JSON null, so a watched path that finds nothing still has its key in the dump.
    if (!object) return nullptr;
    const glm::vec3 p = object->transform.position();
    json components = json::object();
    for (const auto& component : object->components()) {
        const platform::ComponentType* type = platform::ComponentRegistry::instance().typeOf(*component);
        // A component whose type is not registered has no name or field list to go by, so it is
        // left out.
        if (!type) continue;
        json fields = json::object();
        for (const platform::FieldDescription& f : type->fields)
            if (auto value = platform::writeField(f, *component)) fields[f.name] = std::move(*value);
        // Written only when false: a component without this entry is normally an enabled one.
        if (!component->enabled()) fields["enabled"] = false;
        // what an animator plays is what a panel shows
        if (const auto* animator = dynamic_cast<const platform::Animator*>(component.get()))
            fields["currentState"] = animator->currentState();
        // a second component of one type on the object: "KeyShortcut#2"
        std::string key = type->name;
        // Counts up to a free key, as a taken one would be overwritten: a third KeyShortcut finds
        // the plain name and "#2" taken and becomes "KeyShortcut#3".
        for (int n = 2; components.contains(key); ++n) key = type->name + "#" + std::to_string(n);
        components[key] = std::move(fields);
    }
    return {{"active", object->activeSelf()},
            {"activeInHierarchy", object->activeInHierarchy()},
            {"position", {p.x, p.y, p.z}},
            {"components", std::move(components)}};
}

json dumpState(GameSession& session, const std::vector<std::string>& watch) {
    json state;
    state["scene"] = {{"number", session.scenes().activeSceneNumber()},
                      {"name", session.scenes().activeSceneName()}};
    state["time"] = session.elapsed();
    state["scaledTime"] = platform::Time::time;
    state["timeScale"] = platform::Time::timeScale;
    state["frames"] = session.frames();
    state["registry"] = registryState();
    json prefs = json::object();
    for (const auto& [key, value] : platform::Prefs::entries()) prefs[key] = value;
    state["prefs"] = std::move(prefs);
    state["runner"] = runnerState(session);
    // With nothing to watch the dump has no "objects" key at all, rather than an empty one.
    if (!watch.empty()) {
        json objects = json::object();
        for (const std::string& path : watch) objects[path] = objectState(session, path);
        state["objects"] = std::move(objects);
    }
    state["ads"] = adsState(session);
    state["log"] = platform::Log::lines();
    return state;
}

bool writeStateDump(GameSession& session, const std::filesystem::path& file, std::string& error,
                    const std::vector<std::string>& watch) {
    const std::string text = dumpState(session, watch).dump(2) + "\n";
    // The span only points into `text`, which therefore has to live until the call returns.
    const auto result = platform::storage::replaceFile(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!result.ok) error = result.error;
    return result.ok;
}

}  // namespace app
