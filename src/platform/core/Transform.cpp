#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

void Transform::worldPlacement(glm::vec3& position, glm::vec3& scale) const {
    const GameObject* p = owner_->parent();
    if (!p) {
        position = localPosition;
        scale = localScale;
        return;
    }
    p->transform.worldPlacement(position, scale);
    position += scale * localPosition;
    scale *= localScale;
}

glm::vec3 Transform::position() const {
    glm::vec3 position, scale;
    worldPlacement(position, scale);
    return position;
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
    glm::vec3 origin, scale;
    p->worldPlacement(origin, scale);
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] == 0.0f) scale[axis] = 1.0f;
    localPosition = (world - origin) / scale;
}

}  // namespace platform
