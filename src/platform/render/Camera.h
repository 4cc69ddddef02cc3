#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

// Looks from its object's position towards position + lookAt, clearing to backgroundColor.
class Camera : public Component {
  public:
    glm::vec4 backgroundColor{0.45f, 0.62f, 0.85f, 1.0f};
    glm::vec3 lookAt{0.0f, -0.35f, 1.0f};
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 300.0f;
};

}  // namespace platform
