/*
 * Deactivates the object it sits on in awake and has no settings to load.
 */
#include "levels/OffsetWorld.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

void OffsetWorld::describe(platform::Schema<OffsetWorld>&) {}

void OffsetWorld::awake() {
    gameObject().setActive(false);
}

SOULRUN_COMPONENT(OffsetWorld)
