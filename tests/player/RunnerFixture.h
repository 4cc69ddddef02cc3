/*
 * Builds scene objects as JSON, loads them into a `TestScene` and advances it in whole physics
 * steps, so that tests can state positions and times as step counts. `runnerObject` and
 * `wiredParts` refer to each other's objects by name, and `RunnerWorld` joins them with a road and
 * the test's own objects. It also resets the static managers and the static death event, which
 * would otherwise carry over from one test to the next.
 */
#pragma once
// A small world around the runner for the player tests: the runner with its model, a touch panel, a soul
// gauge, a camera driver, music, a lose sound and a fade overlay, standing on a long straight road.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterBody.h"
#include "player/CameraController.h"
#include "player/ChangeWorldTrigger.h"
#include "player/MobileInput.h"
#include "player/ShkalaSouls.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace test {

using nlohmann::json;

// The runner's tuning used by the tests, in displacements per physics step of 0.02 s.
struct RunnerTuning {
    // 0.25 a step is 12.5 a second, so the runner covers 10 in 40 steps.
    float defaultSpeed = 0.25f;
    float forceSpeed = 0.4f;
    // Unlike the speeds, this is multiplied by the step time before it is applied: each step takes
    // 1.4 * 0.02 = 0.028 off the vertical displacement. A jump of 0.4 therefore rises for 15
    // steps, to about 3.06.
    float gravity = 1.4f;
    float jumpForceCeiling = 0.15f;
    float jumpForceDefault = 0.4f;
    float timeToPodkat = 0.8f;
    glm::vec3 start{0.0f, 0.0f, 0.0f};
};

inline json runnerObject(const RunnerTuning& t, bool wired) {
    json controller = {{"type", "ZuzuzeController"},
                       {"_gravity", t.gravity},
                       {"jumpForceCeiling", t.jumpForceCeiling},
                       {"jumpForceDefault", t.jumpForceDefault},
                       {"_defaultSpeed", t.defaultSpeed},
                       {"_forceSpeed", t.forceSpeed}};
    // Without these keys the runner still has its bodies and its model, but no reference to a
    // panel, gauge, sound or fade. They must be added before the return below, which copies
    // `controller` into the object.
    if (wired) {
        controller["mobileInput"] = "Touch";
        controller["_shkalaSouls"] = "Gauge";
        controller["music"] = "Music";
        controller["lose_sound"] = "Lose";
        controller["_deathFade"] = "Fade";
    }
    return {{"name", "Player"},
            {"tag", "Player"},
            {"position", {t.start.x, t.start.y, t.start.z}},
            {"components",
             {controller, {{"type", "CharacterBody"}, {"center", {0, 0.9, 0}}, {"size", {0.6, 1.8, 0.6}}}}},
            {"children",
             {{{"name", "Zuzuze"},
               {"components",
                {{{"type", "Animator"}},
                 {{"type", "ZuzuzeAnimation"}, {"time_to_podkat", t.timeToPodkat}, {"ParentZuzuze", "."}},
                 {{"type", "ZuzuzeSwitchControllerToPodkat"}, {"_gravity", 2}},
                 {{"type", "CharacterBody"}, {"center", {0, 0.4, 0}}, {"size", {0.6, 0.8, 0.6}}}}}}}}};
}

inline json roadObject(float z0, float z1, const std::string& name = "Road") {
    // The box is 1 high with its centre at -0.5, so its top lies at y 0, where the runner's feet
    // start. For z -10 to 500 the centre is 245 and the length 510.
    return {{"name", name},
            {"position", {0, -0.5, (z0 + z1) / 2}},
            {"scale", {4, 1, z1 - z0}},
            {"components", {{{"type", "BoxCollider"}}}}};
}

// A trigger volume with `tag`, its centre at (0, y, z), `depth` long.
inline json volumeObject(const std::string& name, const std::string& tag, float z, float depth = 1.0f,
                         float y = 1.0f, float height = 2.0f) {
    // With the default y and height the volume spans y 0 to 2, and a depth of 4 at z 5 spans z 3
    // to 7. `components` is an array, so callers can push a script onto it.
    return {{"name", name},
            {"tag", tag},
            {"position", {0, y, z}},
            {"scale", {4, height, depth}},
            {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}};
}

inline json wiredParts() {
    // These names are the ones `runnerObject` and the accessors of `RunnerWorld` use, so a rename
    // must be made in each place. Gauge and Touch name each other, so no order of the array could
    // put every target before its user.
    return json::array({
        {{"name", "Music"}, {"components", {{{"type", "AudioSource"}, {"volume", 0.8}}}}},
        {{"name", "Lose"}, {"components", {{{"type", "AudioSource"}}}}},
        {{"name", "Fade"}, {"active", false}},
        {{"name", "Gauge"},
         {"components",
          {{{"type", "ShkalaSouls"},
            {"maxValue", 100},
            {"_speed", 5},
            {"speed2", 20},
            {"_mobileInput", "Touch"}}}}},
        {{"name", "Touch"},
         {"components",
          {{{"type", "MobileInput"},
            {"zuzuzeController", "Player"},
            {"_shkala", "Gauge"},
            {"camCotroller", "Cam"},
            {"music", "Music"}}}}},
        {{"name", "Cam"},
         {"components", {{{"type", "Animator"}}, {{"type", "CameraController"}, {"_animator", "."}}}}},
        {{"name", "Hud"}, {"components", {{{"type", "ZuzuzeCanvasUI"}, {"_shkala", "Gauge"}}}}},
    });
}

struct RunnerWorld {
    TestScene scene;

    // Loads the runner (wired to every part, or bare), the road from z -10 to 500 unless `road` is false,
    // and `extra` objects, then runs one physics step so that the runner stands on the road.
    explicit RunnerWorld(const json& extra = json::array(), const RunnerTuning& tuning = {},
                         bool wired = true, bool road = true) {
        // The resets must come before the load, because the gauge takes its starting value from
        // `Gold_manager::stamina` and spends it. Clearing the event here also means that a test
        // can subscribe only after the world is built.
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
        ZuzuzeController::deathEvent.clear();
        json objects = wired ? wiredParts() : json::array();
        objects.push_back(runnerObject(tuning, wired));
        if (road) objects.push_back(roadObject(-10, 500));
        for (const json& o : extra) objects.push_back(o);
        scene.loadJson(json{{"objects", objects}});
        step();
    }
    // Subscribers are often counters local to a test, so the static event must not keep pointing
    // at them once the test is over.
    ~RunnerWorld() { ZuzuzeController::deathEvent.clear(); }

    // One frame of exactly one physics step.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) scene.frame(platform::Time::fixedDeltaTime);
    }
    // Adding a half rounds to the nearest step. Without it, a quotient such as 8.9999 for 0.18 s
    // would be cut to 8 steps instead of 9.
    void seconds(float s) { step(static_cast<int>(s / platform::Time::fixedDeltaTime + 0.5f)); }

    ZuzuzeController& runner() { return scene.component<ZuzuzeController>("Player"); }
    platform::CharacterBody& mainBody() { return scene.component<platform::CharacterBody>("Player"); }
    platform::CharacterBody& slideBody() { return scene.component<platform::CharacterBody>("Player/Zuzuze"); }
    ZuzuzeSwitchControllerToPodkat& slide() {
        return scene.component<ZuzuzeSwitchControllerToPodkat>("Player/Zuzuze");
    }
    ZuzuzeAnimation& animation() { return scene.component<ZuzuzeAnimation>("Player/Zuzuze"); }
    platform::Animator& model() { return scene.component<platform::Animator>("Player/Zuzuze"); }
    // The panel, gauge, camera, music and lose sound exist only in a wired world, so a test with
    // `wired` false must not call their accessors.
    MobileInput& input() { return scene.component<MobileInput>("Touch"); }
    ShkalaSouls& gauge() { return scene.component<ShkalaSouls>("Gauge"); }
    CameraController& camera() { return scene.component<CameraController>("Cam"); }
    platform::Animator& cameraAnimator() { return scene.component<platform::Animator>("Cam"); }
    platform::AudioSource& music() { return scene.component<platform::AudioSource>("Music"); }
    platform::AudioSource& lose() { return scene.component<platform::AudioSource>("Lose"); }
    glm::vec3 position() { return scene.object("Player").transform.position(); }
    glm::vec3 modelPosition() { return scene.object("Player/Zuzuze").transform.position(); }
};

// Counts raises of an event.
struct Counter {
    int count = 0;
    void hit() { ++count; }
};

}  // namespace test
