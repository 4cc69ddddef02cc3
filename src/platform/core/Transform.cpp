#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->position() + p->lossyScale() * localPosition : localPosition;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    glm::vec3 scale = p->lossyScale();
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] == 0.0f) scale[axis] = 1.0f;
    localPosition = (world - p->position()) / scale;
}

}  // namespace platform
