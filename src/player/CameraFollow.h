#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

// Keeps the camera behind and above the runner's model. Height follows smoothly so that a jump does not
// shake the view; the model, not the runner root, is followed because only the model moves in a slide.
class CameraFollow : public platform::Component {
  public:
    static void describe(platform::Schema<CameraFollow>& s);

    void start() override;
    void lateUpdate() override;

    platform::Transform* target = nullptr;
    glm::vec3 offset{0.0f, 3.0f, -6.0f};
    // How quickly the height catches up, per second.
    float heightSmoothing = 4.0f;

  private:
    float smoothedY_ = 0.0f;
};
