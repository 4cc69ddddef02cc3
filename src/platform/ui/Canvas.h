#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/DefaultScreen.h"

namespace platform {

// The root of an interface: drawn over the 3D view, above canvases of lower sorting order. Its elements
// are laid out in reference pixels and scaled so that the reference height fills the screen.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{kDefaultScreenSize};

    float scaleFor(const glm::vec2& screen) const {
        const float byHeight = screen.y / referenceResolution.y;
        const float byWidth = screen.x / referenceResolution.x;
        return byHeight < byWidth ? byHeight : byWidth;
    }
};

}  // namespace platform
