#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Aabb.h"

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
// Under a low ceiling (where the runner's jump is cut, a cave) the camera comes down to
// `lowCeilingHeight` above the runner, from the runner's way in until the camera itself is out again:
// from its usual height it would look at the runner through the rock.
// The eye never stands inside a solid box: a wall that closes or comes back behind the runner (a closing
// wall, a world-switch wall after the ghost effect) or the end of a floor the runner dropped from can be
// where the trailing camera is about to be. The camera then goes over it or on through it, whichever is
// the shorter way. Trigger volumes tagged `keepOutOfTag` count as solid to the eye (a closing wall's
// blade, which hangs at the camera's height over a sliding runner).
// With the player's "reduce motion" on, the view does not sway: it keeps the height of the last ground
// through jumps, and the camera under the rig (`animatedCamera`) is held at the rig, so the ghost effect's
// pull-back, and its jerk when a hold starts and stops at once, are not played.
class CameraFollow : public platform::Component {
  public:
    static void describe(platform::Schema<CameraFollow>& s);

    void awake() override;
    void start() override;
    void lateUpdate() override;

    platform::Transform* target = nullptr;
    platform::Transform* animatedCamera = nullptr;  // optional: the camera under the rig
    ZuzuzeController* runner = nullptr;             // optional: its ground and its death
    float fallAllowance = 2.0f;
    glm::vec3 offset{0.0f, 3.0f, -6.0f};
    // How quickly the height catches up, per second.
    float heightSmoothing = 4.0f;
    float lowCeilingHeight = 1.9f;
    // How quickly the camera comes down under a low ceiling and goes back up, per second.
    float ceilingSmoothing = 6.0f;
    std::string keepOutOfTag;

  private:
    float followHeight(float followedZ);
    glm::vec3 clearOfSolids(glm::vec3 eye, float followedZ);

    float smoothedY_ = 0.0f;
    float groundY_ = 0.0f;
    float height_ = 0.0f;
    float lowUntilZ_ = 0.0f;
    float lastZ_ = 0.0f;
    std::vector<platform::Aabb> solids_;
};
