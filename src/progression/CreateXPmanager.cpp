/*
 * The first awake of a process copies both template objects through the world's scene loader, and
 * a process-wide flag makes later awakes return at once.
 */
#include "progression/CreateXPmanager.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"

void CreateXPmanager::describe(platform::Schema<CreateXPmanager>& s) {
    s.ref("XPmanager", &CreateXPmanager::XPmanager).ref("GoldManger", &CreateXPmanager::GoldManger);
}

void CreateXPmanager::awake() {
    if (created) return;
    copy(XPmanager, "XPmanager");
    copy(GoldManger, "GoldManger");
    // Set even when a copy failed: copy only logs a missing template, scene manager or instance,
    // so no later awake tries again.
    created = true;
}

void CreateXPmanager::copy(const platform::GameObject* templateObject, const char* name) {
    if (!templateObject) {
        platform::Log::info(gameObject().path() + ": CreateXPmanager." + name + " is not wired");
        return;
    }
    platform::SceneManager* scenes = world().scenes();
    if (!scenes || !scenes->loader().instantiate(*templateObject, nullptr))
        platform::Log::info(gameObject().path() + ": CreateXPmanager cannot copy " + templateObject->path());
}

SOULRUN_COMPONENT(CreateXPmanager)
