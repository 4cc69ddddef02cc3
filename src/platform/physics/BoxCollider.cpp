#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"

namespace platform {

void BoxCollider::placeBounds() const {
    glm::vec3 origin, scale;
    gameObject().transform.worldPlacement(origin, scale);
    const glm::vec3 middle = origin + scale * center;
    const glm::vec3 half = glm::abs(scale * size) * 0.5f;
    bounds_ = Aabb{middle - half, middle + half};
    boundsCenter_ = center;
    boundsSize_ = size;
    boundsStale_ = false;
}

}  // namespace platform

#include "platform/scene/ComponentRegistry.h"

namespace platform {
void describeBoxCollider(Schema<BoxCollider>& s) {
    s.field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("isTrigger", &BoxCollider::isTrigger);
}
SOULRUN_ENGINE_COMPONENT(BoxCollider, describeBoxCollider)
}  // namespace platform
