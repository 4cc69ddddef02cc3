/*
 * Deactivates its own object on a pointer press, wherever on the object the press lands.
 */
#include "progression/LvlUpCloser.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

void LvlUpCloser::describe(platform::Schema<LvlUpCloser>&) {}

void LvlUpCloser::onPointerDown(const platform::PointerEventData&) {
    gameObject().setActive(false);
}

SOULRUN_COMPONENT(LvlUpCloser)
