/*
 * Writes a log line when an object tagged "Player" enters the volume; it changes no game state and
 * ignores other objects.
 */
#include "levels/DieBlocks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void DieBlocks::describe(platform::Schema<DieBlocks>&) {}

void DieBlocks::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag == "Player") platform::Log::info("You die");
}

SOULRUN_COMPONENT(DieBlocks)
