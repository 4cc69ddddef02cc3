/*
 * Finds world position and scale on demand. A change only marks the object and its descendants
 * stale; the next read refreshes the ancestors first, then works down to the object asked for.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

void Transform::moved() {
    if (stale_) return;
    stale_ = true;
    owner_->placementChanged();
    for (GameObject* child : owner_->children()) child->transform.moved();
}

void Transform::recompute() const {
    const GameObject* p = owner_->parent();
    if (p) {
        // The parent must be fresh before its values are used. With the parent at x 10 and scale
        // 2, a local x of 3 gives 16.
        p->transform.refresh();
        worldPosition_ = p->transform.worldPosition_ + p->transform.worldScale_ * localPosition_;
        worldScale_ = p->transform.worldScale_ * localScale_;
    } else {
        worldPosition_ = localPosition_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

void Transform::worldPlacement(glm::vec3& position, glm::vec3& scale) const {
    refresh();
    position = worldPosition_;
    scale = worldScale_;
}

glm::vec3 Transform::position() const {
    refresh();
    return worldPosition_;
}

glm::vec3 Transform::lossyScale() const {
    refresh();
    return worldScale_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    if (!p) {
        setLocalPosition(world);
        return;
    }
    glm::vec3 origin, scale;
    p->worldPlacement(origin, scale);
    // A parent scale of zero would make the division below give infinity or NaN. On such an axis
    // the object stays at the parent's origin whatever local value is stored.
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] == 0.0f) scale[axis] = 1.0f;
    setLocalPosition((world - origin) / scale);
}

}  // namespace platform
