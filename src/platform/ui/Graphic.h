#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

template <class T>
class Schema;

// Something drawn on a canvas with a colour; raycastTarget elements catch pointer presses.
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // The fields every graphic shows to scene data, which Image, RawImage and Text list as their base.
    static void describe(Schema<Graphic>& s);
};

}  // namespace platform
