/*
 * Loads a scene straight from a button by its number, 1 for startLevel1 and 2 for startLevel2.
 * Without a scene manager in the world the press does nothing.
 */
#include "frontend/LevelManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"

void LevelManager::describe(platform::Schema<LevelManager>& s) {
    s.call("startLevel1", &LevelManager::startLevel1).call("startLevel2", &LevelManager::startLevel2);
}

void LevelManager::startLevel1() {
    if (platform::SceneManager* scenes = world().scenes()) scenes->loadScene(1);
}

void LevelManager::startLevel2() {
    if (platform::SceneManager* scenes = world().scenes()) scenes->loadScene(2);
}

SOULRUN_COMPONENT(LevelManager)
