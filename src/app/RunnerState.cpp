/*
 * Finds the running scene's runner and describes it as one JSON object, or null when there is
 * none. A runner may have two character bodies, its own and one reached through its first child,
 * so their enabled flags are read first and then decide both the body's name and the grounded
 * answer.
 */
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "platform/physics/CharacterBody.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"

namespace app {

namespace {

// Takes the first match in the world's component order and skips runners on inactive objects. A
// disabled controller still counts, which is why the state has its own "enabled" entry.
ZuzuzeController* findRunner(platform::World& world) {
    for (platform::Component* c : world.components())
        if (auto* runner = dynamic_cast<ZuzuzeController*>(c);
            runner && runner->gameObject().activeInHierarchy())
            return runner;
    return nullptr;
}

// Null when the runner has no child, the child has no switcher, or the switcher holds no body.
platform::CharacterBody* slideBodyOf(const ZuzuzeController& runner) {
    platform::GameObject* model = runner.gameObject().child(0);
    auto* slide = model ? model->getComponent<ZuzuzeSwitchControllerToPodkat>() : nullptr;
    return slide ? slide->_charControllerForSwitch : nullptr;
}

}  // namespace

nlohmann::json runnerState(GameSession& session) {
    ZuzuzeController* runner = findRunner(session.world());
    if (!runner) return nullptr;
    const platform::CharacterBody* main = runner->_charController;
    const platform::CharacterBody* slide = slideBodyOf(*runner);
    const bool mainOn = main && main->enabled();
    const bool slideOn = slide && slide->enabled();
    const char* body = mainOn && slideOn ? "both" : mainOn ? "main" : slideOn ? "slide" : "none";
    // With both bodies on, "grounded" comes from the main one; with neither, it is false.
    const platform::CharacterBody* enabled = mainOn ? main : slideOn ? slide : nullptr;
    const glm::vec3 p = runner->transform().position();
    const platform::GameObject* model = runner->gameObject().child(0);
    const glm::vec3 m = model ? model->transform.position() : p;
    return {{"position", {p.x, p.y, p.z}},
            {"modelPosition", {m.x, m.y, m.z}},
            {"live", runner->live},
            {"_speed", runner->_speed},
            {"_defaultSpeed", runner->_defaultSpeed},
            {"_forceSpeed", runner->_forceSpeed},
            {"canJump", runner->canJump},
            {"canPodkat", runner->canPodkat},
            {"Ijumping", runner->Ijumping},
            {"enabled", runner->enabled()},
            {"enabledBody", body},
            {"grounded", enabled ? enabled->isGrounded() : false}};
}

}  // namespace app
