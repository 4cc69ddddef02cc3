#pragma once
#include <vector>

#include "platform/physics/BoxCollider.h"

namespace platform {

class Physics;

// A character's body: moved by a displacement, it slides along solid boxes instead of passing through.
// A disabled body does not move, raises no trigger contacts and keeps its last grounded flag.
class CharacterBody : public BoxCollider {
  public:
    CharacterBody() { touching_.reserve(16); }

    // Largest ledge that a move along the ground climbs instead of stopping at.
    float stepOffset = 0.3f;

    // Moves by `displacement` (world units, not scaled by time); returns the movement made.
    glm::vec3 move(const glm::vec3& displacement);
    bool isGrounded() const { return grounded_; }
    // Which sides stopped the last move.
    bool hitSides() const { return hitSides_; }
    bool hitAbove() const { return hitAbove_; }

  private:
    friend class Physics;
    Physics* physics_ = nullptr;          // the world's, once the body joined it
    std::vector<BoxCollider*> touching_;  // trigger volumes overlapped after the last step
    bool grounded_ = false;
    bool hitSides_ = false;
    bool hitAbove_ = false;
};

}  // namespace platform
