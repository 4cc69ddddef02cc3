#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

// Draws a box the size of its object (scaled by `size`, offset by `center`) in a flat material colour.
class MeshRenderer : public Component {
  public:
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace platform
