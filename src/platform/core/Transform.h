#pragma once
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

// Position and scale of a scene object relative to its parent. The game's tracks are axis-aligned, so
// there is no rotation: world position = parent's world position + parent's world scale * local position.
// The world placement is kept from the last time it was asked for, and found again only after this
// object's or an ancestor's placement changed or the object moved to another parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::vec3& localScale() const { return localScale_; }
    // An animation track writes its value every frame, mostly the same one: that moves nothing. (Written
    // here, where the frame's callers can have it without a call.)
    void setLocalPosition(const glm::vec3& local) {
        const bool same = local == localPosition_;
        localPosition_ = local;
        if (!same) moved();
    }
    void setLocalScale(const glm::vec3& local) {
        const bool same = local == localScale_;
        localScale_ = local;
        if (!same) moved();
    }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::vec3 lossyScale() const;
    // World position and world scale together.
    void worldPlacement(glm::vec3& position, glm::vec3& scale) const;
    // Moves the object in world space.
    void translate(const glm::vec3& delta) { setPosition(position() + delta); }

    Transform* parent() const;
    GameObject& gameObject() const { return *owner_; }

  private:
    friend class GameObject;
    // The world placement of this object and all below it must be found again. A stale object's
    // descendants are all stale (a placement is found only after its parent's), so the walk stops at one.
    void moved();
    void refresh() const {
        if (stale_) recompute();
    }
    void recompute() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool stale_ = true;
};

}  // namespace platform
