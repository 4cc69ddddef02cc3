/*
 * Changes scenes for buttons, setting the static time scale back to 1 before each load so that a
 * pause does not carry over. `Reload` goes through `LoadByNumber`, and `LoadMenuAtShop` also
 * leaves a wish for `ShopOnArrival` to find.
 */
#include "frontend/SceneSwitch.h"

#include "frontend/ShopOnArrival.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"

void SceneSwitch::describe(platform::Schema<SceneSwitch>& s) {
    s.call("Reload", &SceneSwitch::Reload)
        .call("LoadByNumber", &SceneSwitch::LoadByNumber)
        .call("LoadMenuAtShop", &SceneSwitch::LoadMenuAtShop);
}

void SceneSwitch::Reload() {
    platform::SceneManager* scenes = world().scenes();
    // A negative number means that no numbered scene is active, so there is nothing to load again.
    if (!scenes || scenes->activeSceneNumber() < 0) {
        platform::Log::info("SceneSwitch: no scene to start again");
        return;
    }
    LoadByNumber(scenes->activeSceneNumber());
}

void SceneSwitch::LoadByNumber(int number) {
    platform::SceneManager* scenes = world().scenes();
    if (!scenes) return;
    platform::Time::timeScale = 1.0f;
    scenes->loadScene(number);
}

void SceneSwitch::LoadMenuAtShop() {
    platform::SceneManager* scenes = world().scenes();
    if (!scenes) return;
    // Asked only once a scene manager is known to exist; otherwise the wish would stay set and
    // open the shop on some later visit.
    ShopOnArrival::ask();
    platform::Time::timeScale = 1.0f;
    scenes->loadScene("BrindlexDemo");
}

SOULRUN_COMPONENT(SceneSwitch)
