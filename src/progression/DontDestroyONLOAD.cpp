/*
 * Marks its object to be kept alive on awake, then logs the object's path when it has a parent, a
 * case the flag does not cover.
 */
#include "progression/DontDestroyONLOAD.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

void DontDestroyONLOAD::describe(platform::Schema<DontDestroyONLOAD>&) {}

void DontDestroyONLOAD::awake() {
    gameObject().keepAlive = true;
    if (gameObject().parent())
        platform::Log::info(
            gameObject().path() +
            ": DontDestroyONLOAD keeps only root objects alive; this one goes with its scene");
}

SOULRUN_COMPONENT(DontDestroyONLOAD)
