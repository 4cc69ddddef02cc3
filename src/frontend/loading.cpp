/*
 * Picks the first real scene from the preference `result_gdpr`; a key never set reads as 0 and
 * leads to "GDPR".
 */
#include "frontend/loading.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/world/World.h"

void loading::describe(platform::Schema<loading>&) {}

void loading::start() {
    platform::SceneManager* scenes = world().scenes();
    if (!scenes) return;
    scenes->loadScene(platform::Prefs::getInt("result_gdpr", 0) != 0 ? "BrindlexDemo" : "GDPR");
}

SOULRUN_COMPONENT(loading)
