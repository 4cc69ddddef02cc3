#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().componentEnabledChanged(*this);
}

Transform& Component::transform() const {
    return owner_->transform;
}

World& Component::world() const {
    return owner_->world();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // a routine cannot run on an inactive object: it is dropped, as the engine the game was made for does
    if (!owner_->activeInHierarchy()) return {};
    return world().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    world().routines().stop(handle);
}

void Component::stopAllRoutines() {
    world().routines().stopOwnedBy(*this);
}

}  // namespace platform
