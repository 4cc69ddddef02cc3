/*
 * Leaves the level for scene number 0, first setting the static time scale to 1, because a paused
 * level would otherwise hand its pause on.
 */
#include "frontend/localPanelSystem.h"

#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"

void localPanelSystem::describe(platform::Schema<localPanelSystem>& s) {
    s.call("Menu", &localPanelSystem::Menu);
}

void localPanelSystem::Menu() {
    platform::Time::timeScale = 1.0f;
    if (platform::SceneManager* scenes = world().scenes()) scenes->loadScene(0);
}

SOULRUN_COMPONENT(localPanelSystem)
