/*
 * Switches panels from a button: it deactivates the direct parent of its own object, even when no
 * panel was passed in, then activates `go` or logs that there is none.
 */
#include "frontend/ExitButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

void ExitButton::describe(platform::Schema<ExitButton>& s) {
    s.call("Exit1", &ExitButton::Exit1);
}

void ExitButton::Exit1(platform::GameObject* go) {
    if (platform::GameObject* panel = gameObject().parent()) panel->setActive(false);
    if (go)
        go->setActive(true);
    else
        platform::Log::info(gameObject().path() + ": ExitButton.Exit1 has no panel to show");
}

SOULRUN_COMPONENT(ExitButton)
