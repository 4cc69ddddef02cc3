/*
 * Compares the tag of the entering collider with "Player" and, on a match, deactivates the object
 * carrying this component.
 */
#include "levels/DisableBlocks.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void DisableBlocks::describe(platform::Schema<DisableBlocks>&) {}

void DisableBlocks::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag == "Player") gameObject().setActive(false);
}

SOULRUN_COMPONENT(DisableBlocks)
