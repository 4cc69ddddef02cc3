/*
 * Closes its own panel by deactivating the game object, through one Close that pointer presses and
 * the bound call share.
 */
#include "progression/LvlUpCloser.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

void LvlUpCloser::describe(platform::Schema<LvlUpCloser>& s) {
    s.call("Close", &LvlUpCloser::Close);
}

void LvlUpCloser::onPointerDown(const platform::PointerEventData&) {
    Close();
}

void LvlUpCloser::Close() {
    gameObject().setActive(false);
}

SOULRUN_COMPONENT(LvlUpCloser)
