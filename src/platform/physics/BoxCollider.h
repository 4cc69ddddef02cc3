#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Aabb.h"

namespace platform {

template <class T>
class Schema;

// An axis-aligned box on a scene object: solid (bodies slide along it) or a trigger volume (bodies that
// enter, stay in and leave it get trigger calls).
class BoxCollider : public Component {
  public:
    BoxCollider() { followTransform(); }

    bool isTrigger = false;

    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void setCenter(const glm::vec3& center);
    void setSize(const glm::vec3& size);

    // The box in world space, scaled by the object's world scale. Kept until the object moves or the
    // box's centre or size changes: a physics step reads every box near the runner.
    Aabb worldBounds() const {
        if (boundsStale_) placeBounds();
        return bounds_;
    }
    bool participates() const { return isActiveAndEnabled(); }

  private:
    friend class Physics;
    friend void describeBoxCollider(Schema<BoxCollider>& s);
    void transformMoved() override { boundsStale_ = true; }
    void placeBounds() const;

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    mutable Aabb bounds_;
    mutable bool boundsStale_ = true;
    std::uint64_t order_ = 0;  // when it joined the world's physics
    bool listed_ = false;      // in the physics' list of switched-on colliders
};

// What scene data sets on a box collider (and, through it, on a character body).
void describeBoxCollider(Schema<BoxCollider>& s);

}  // namespace platform
