#include "platform/ui/ClickGuard.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"

namespace platform {

void ClickGuard::describe(Schema<ClickGuard>& s) {
    s.field("seconds", &ClickGuard::seconds);
}

void ClickGuard::onDisable() {
    // the popup itself switched off, not its scene unloaded or a panel above it closed
    EventSystem* events = graph().eventSystem();
    if (!events || gameObject().activeSelf()) return;
    events->guard(UiLayout::screenRect(gameObject(), events->screenSize),
                  Time::realtimeSinceStartup + seconds);
}

SOULRUN_COMPONENT(ClickGuard)

}  // namespace platform
