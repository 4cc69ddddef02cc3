#pragma once
// A small world for the story-level hazards: the scene's own objects plus two bodies parked far behind the
// track, the runner ("Player") and a stranger with another tag, which a test moves into the volumes.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestScene.h"

namespace test {

struct HazardScene {
    TestScene scene;

    static constexpr float kParkedZ = -500.0f;

    // `objects`: the JSON array of the scene's own objects.
    explicit HazardScene(const nlohmann::json& objects) {
        nlohmann::json all = objects;
        all.push_back(body("Player", "Player", -2.0f));
        all.push_back(body("Stranger", "Untagged", 2.0f));
        scene.loadJson({{"objects", all}});
        scene.frame();
    }

    static nlohmann::json body(const std::string& name, const std::string& tag, float x) {
        return {{"name", name},
                {"tag", tag},
                {"position", {x, 0, kParkedZ}},
                {"components",
                 {{{"type", "CharacterBody"}, {"center", {0, 0.9, 0}}, {"size", {0.6, 1.8, 0.6}}}}}};
    }

    // Puts the body's feet at `feet` (the volume sees it from the next physics step).
    void place(const std::string& bodyName, const glm::vec3& feet) {
        scene.object(bodyName).transform.setPosition(feet);
    }
    // Parks the body far away again, so it leaves every volume.
    void park(const std::string& bodyName) {
        glm::vec3 p = scene.object(bodyName).transform.position();
        place(bodyName, {p.x, 0.0f, kParkedZ});
    }
    // Moves the body into the volume of `volumePath` (feet under its centre) and back out, one physics
    // step inside.
    void visit(const std::string& bodyName, const std::string& volumePath) {
        const glm::vec3 centre = volumeCentre(volumePath);
        place(bodyName, {centre.x, centre.y - 0.9f, centre.z});
        step();
        park(bodyName);
        step();
    }
    glm::vec3 volumeCentre(const std::string& volumePath) {
        platform::GameObject& o = scene.object(volumePath);
        if (auto* box = o.getComponent<platform::BoxCollider>()) {
            const platform::Aabb b = box->worldBounds();
            return (b.min + b.max) * 0.5f;
        }
        return o.transform.position();
    }
    // Puts the body inside the volume of `volumePath` and leaves it there.
    void enter(const std::string& bodyName, const std::string& volumePath) {
        const glm::vec3 centre = volumeCentre(volumePath);
        place(bodyName, {centre.x, centre.y - 0.9f, centre.z});
    }
    // One frame of exactly one physics step.
    void step() { scene.frame(0.02f); }
    void run(float seconds) { scene.run(seconds, 50.0f); }
};

}  // namespace test
