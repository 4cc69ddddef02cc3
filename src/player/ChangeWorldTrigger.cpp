/*
 * Switches a zone between two blocks, always leaving them in opposite states, a fifth of a second
 * after ChangeBlocks() is called.
 */
#include "player/ChangeWorldTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

void ChangeWorldTrigger::describe(platform::Schema<ChangeWorldTrigger>& s) {
    s.ref("anotherWorldBLOCK", &ChangeWorldTrigger::anotherWorldBLOCK)
        .ref("deleteThisWorldBLOCK", &ChangeWorldTrigger::deleteThisWorldBLOCK)
        .call("WaitALittle", &ChangeWorldTrigger::WaitALittle)
        .call("ChangeBlocks", &ChangeWorldTrigger::ChangeBlocks);
}

platform::Routine ChangeWorldTrigger::WaitALittle(bool _change) {
    co_await platform::WaitForSeconds{0.2f};
    platform::Log::info("switch the world");
    // true shows the zone's normal blocks, false its other world
    if (deleteThisWorldBLOCK) deleteThisWorldBLOCK->setActive(_change);
    // Flipped only after the first block has used it: true shows that block and hides this one.
    _change = !_change;
    if (anotherWorldBLOCK) anotherWorldBLOCK->setActive(_change);
}

void ChangeWorldTrigger::ChangeBlocks(bool _change) {
    // Returns without waiting; the blocks change later, when the routine resumes.
    startRoutine(WaitALittle(_change));
}

SOULRUN_COMPONENT(ChangeWorldTrigger)
