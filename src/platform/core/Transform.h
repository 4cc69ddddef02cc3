#pragma once
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

// Position and scale of a scene object relative to its parent. The game's tracks are axis-aligned, so
// there is no rotation: world position = parent's world position + parent's world scale * local position.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::vec3 lossyScale() const;
    // World position and world scale together, in one walk up the hierarchy.
    void worldPlacement(glm::vec3& position, glm::vec3& scale) const;
    // Moves the object in world space.
    void translate(const glm::vec3& delta) { setPosition(position() + delta); }

    Transform* parent() const;
    GameObject& gameObject() const { return *owner_; }

  private:
    GameObject* owner_;
};

}  // namespace platform
