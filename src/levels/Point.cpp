/*
 * Counts the runner's passage by filling the parent's checkpoint flags from the front. The flag
 * set is the first one still false, not one tied to this volume: {true, false, false} becomes
 * {true, true, false}. Once all are true, an entry changes nothing.
 */
#include "levels/Point.h"

#include "common/CheckPointSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void Point::describe(platform::Schema<Point>&) {}

void Point::start() {
    platform::GameObject* parent = gameObject().parent();
    q = parent ? parent->getComponent<CheckPointSystem>() : nullptr;
    if (!q) platform::Log::info("Point: " + gameObject().path() + " has no CheckPointSystem on its parent");
}

void Point::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || !q) return;
    for (std::size_t i = 0; i < q->boolCheckPoints.size(); ++i)
        if (!q->boolCheckPoints[i]) {
            q->boolCheckPoints[i] = true;
            return;
        }
}

SOULRUN_COMPONENT(Point)
