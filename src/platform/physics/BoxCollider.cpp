/*
 * Derives a box's world bounds from its object's placement and its own centre and size; the
 * setters only mark the bounds stale, and the next worldBounds() call recomputes them.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"

namespace platform {

void BoxCollider::placeBounds() const {
    glm::vec3 origin, scale;
    gameObject().transform.worldPlacement(origin, scale);
    const glm::vec3 middle = origin + scale * center_;
    // A negative scale would swap min and max without the abs: scale -2 and size 3 give a half
    // extent of 3.
    const glm::vec3 half = glm::abs(scale * size_) * 0.5f;
    bounds_ = Aabb{middle - half, middle + half};
    boundsStale_ = false;
}

void BoxCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    boundsStale_ = true;
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    boundsStale_ = true;
}

}  // namespace platform

#include "platform/scene/ComponentRegistry.h"

namespace platform {
// Values written through these member pointers bypass the setters and so leave boundsStale_ as it
// is; a new box starts stale.
void describeBoxCollider(Schema<BoxCollider>& s) {
    s.field("center", &BoxCollider::center_)
        .field("size", &BoxCollider::size_)
        .field("isTrigger", &BoxCollider::isTrigger);
}
SOULRUN_COMPONENT(BoxCollider, describeBoxCollider)
}  // namespace platform
