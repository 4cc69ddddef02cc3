/*
 * Gives the boss set pieces two helpers that tolerate missing wiring by logging it instead of
 * failing.
 */
#include "levels/BossFigure.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace boss {

platform::Animator* animatorOf(platform::GameObject* object, const platform::Component& owner,
                               const char* field) {
    // A null object and an object without an animator both end as null, so callers must test the
    // result before using it.
    platform::Animator* animator = object ? object->getComponent<platform::Animator>() : nullptr;
    if (!animator)
        platform::Log::info(std::string(owner.typeName()) + ": " + field +
                            " has no animation controller on " + owner.gameObject().path());
    return animator;
}

void placeAt(platform::GameObject* figure, const platform::GameObject* place) {
    if (!figure || !place) {
        platform::Log::info("boss set piece: the boss figure or its place is not set");
        return;
    }
    // Only the position is copied; the figure's rotation and scale stay as they are.
    figure->transform.setPosition(place->transform.position());
}

}  // namespace boss
