#include "app/StateDump.h"

#include <string>

#include "app/GameSession.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Xp_manager.h"

namespace app {

using nlohmann::json;

namespace {

// A registry holder's fields by name.
template <class Holder>
json fieldsOf() {
    json fields = json::object();
    Holder::forEachField([&](const char* name, const auto& value) { fields[name] = value; });
    return fields;
}

}  // namespace

json registryState() {
    return {{"Xp_manager", fieldsOf<Xp_manager>()},
            {"Gold_manager", fieldsOf<Gold_manager>()},
            {"LevelComplete", fieldsOf<LevelComplete>()}};
}

json adsState(GameSession& session) {
    platform::SimulatedAdClient& ads = session.ads();
    json shows = json::object();
    for (platform::AdKind kind :
         {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo, platform::AdKind::Banner})
        shows[platform::adKindName(kind)] = ads.shows(kind);
    return {{"calls", ads.calls()},
            {"droppedCalls", ads.droppedCalls()},
            {"shows", shows},
            {"bannerShown", ads.bannerShown()}};
}

json dumpState(GameSession& session) {
    json state;
    state["scene"] = {{"number", session.scenes().activeSceneNumber()},
                      {"name", session.scenes().activeSceneName()}};
    state["time"] = session.elapsed();
    state["scaledTime"] = platform::Time::time;
    state["frames"] = session.frames();
    state["registry"] = registryState();
    state["runner"] = runnerState(session);
    state["ads"] = adsState(session);
    state["log"] = platform::Log::lines();
    return state;
}

bool writeStateDump(GameSession& session, const std::filesystem::path& file, std::string& error) {
    const std::string text = dumpState(session).dump(2) + "\n";
    const auto result = platform::storage::replaceFile(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!result.ok) error = result.error;
    return result.ok;
}

}  // namespace app
