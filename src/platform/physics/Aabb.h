/*
 * Axis-aligned box whose overlap test is strict on each axis, so boxes that merely touch do not
 * overlap.
 */
#pragma once
#include <glm/vec3.hpp>

namespace platform {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool overlaps(const Aabb& o) const {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y && min.z < o.max.z &&
               max.z > o.min.z;
    }
};

}  // namespace platform
