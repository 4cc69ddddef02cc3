#pragma once
// The runner as a playable scene holds it, for test scenes built around it.
#include <nlohmann/json.hpp>

namespace test {

struct RunnerSetup {
    nlohmann::json position = nullptr;                     // where the runner starts; the prefab's when null
    nlohmann::json controller = nlohmann::json::object();  // fields added to its ZuzuzeController
    nlohmann::json cameraFollow = nlohmann::json::object();  // fields added to the camera rig's CameraFollow
};

// "Music" and "LoseSound" for the runner's sounds, the runner prefab "Player" with its controller wired to
// them and to the play canvas, the camera rig following the runner and the play canvas "Canvas".
inline nlohmann::json runnerObjects(const RunnerSetup& setup = {}) {
    using nlohmann::json;
    json controller = {{"type", "ZuzuzeController"},       {"mobileInput", "Canvas/Input"},
                       {"_shkalaSouls", "Canvas/SoulBar"}, {"music", "Music"},
                       {"lose_sound", "LoseSound"},        {"_deathFade", "Canvas/DeathFade"}};
    controller.update(setup.controller);
    json player = {
        {"name", "Player"}, {"prefab", "player/runner.json"}, {"components", json::array({controller})}};
    if (!setup.position.is_null()) player["position"] = setup.position;
    json follow = {{"type", "CameraFollow"}, {"target", "Player/Zuzuze"}};
    follow.update(setup.cameraFollow);
    return json::array({
        {{"name", "Music"}, {"components", json::array({{{"type", "AudioSource"}}})}},
        {{"name", "LoseSound"}, {"components", json::array({{{"type", "AudioSource"}}})}},
        player,
        {{"name", "CameraRig"}, {"prefab", "player/camera.json"}, {"components", json::array({follow})}},
        {{"name", "Canvas"}, {"prefab", "player/play_canvas.json"}},
    });
}

}  // namespace test
