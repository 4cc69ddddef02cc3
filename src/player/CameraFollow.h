#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

class ZuzuzeController;

// Keeps the camera behind and above the runner's model. Height follows smoothly so that a jump does not
// shake the view; the model, not the runner root, is followed because only the model moves in a slide.
// A fall must not take the camera under the track: in the air the followed height comes down at most
// `fallAllowance` below the last ground, and once the runner is dead the camera keeps its height.
class CameraFollow : public platform::Component {
  public:
    static void describe(platform::Schema<CameraFollow>& s);

    void start() override;
    void lateUpdate() override;

    platform::Transform* target = nullptr;
    ZuzuzeController* runner = nullptr;  // optional: its ground and its death
    float fallAllowance = 2.0f;
    glm::vec3 offset{0.0f, 3.0f, -6.0f};
    // How quickly the height catches up, per second.
    float heightSmoothing = 4.0f;

  private:
    float smoothedY_ = 0.0f;
    float groundY_ = 0.0f;
};
