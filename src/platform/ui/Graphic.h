#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

// Something drawn on a canvas with a colour; raycastTarget elements catch pointer presses.
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

}  // namespace platform
