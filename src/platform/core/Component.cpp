#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->graph().componentEnabledChanged(*this);
}

Transform& Component::transform() const {
    return owner_->transform;
}

SceneGraph& Component::graph() const {
    return owner_->graph();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // a routine cannot run on an inactive object: it is dropped, as the engine the game was made for does
    if (!owner_->activeInHierarchy()) return {};
    return graph().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    graph().routines().stop(handle);
}

void Component::stopAllRoutines() {
    graph().routines().stopOwnedBy(*this);
}

}  // namespace platform
