#include "player/CameraFollow.h"

#include <algorithm>

#include "platform/core/Interpolate.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PlaySettings.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"

void CameraFollow::describe(platform::Schema<CameraFollow>& s) {
    s.ref("target", &CameraFollow::target)
        .ref("animatedCamera", &CameraFollow::animatedCamera)
        .field("offset", &CameraFollow::offset)
        .field("heightSmoothing", &CameraFollow::heightSmoothing)
        .ref("runner", &CameraFollow::runner)
        .field("fallAllowance", &CameraFollow::fallAllowance)
        .field("lowCeilingHeight", &CameraFollow::lowCeilingHeight)
        .field("ceilingSmoothing", &CameraFollow::ceilingSmoothing)
        .field("keepOutOfTag", &CameraFollow::keepOutOfTag);
}

void CameraFollow::awake() {
    solids_.reserve(16);
}

void CameraFollow::start() {
    height_ = offset.y;
    if (!target) return;
    const glm::vec3 at = target->position();
    smoothedY_ = groundY_ = at.y;
    lastZ_ = lowUntilZ_ = at.z;
}

float CameraFollow::followHeight(float followedZ) {
    // a revive or the arena's origin reset moves the runner back: a ceiling left behind no longer counts
    if (followedZ < lastZ_ - 1.0f) lowUntilZ_ = followedZ;
    lastZ_ = followedZ;
    const bool underCeiling = runner && runner->live && runner->underLowCeiling();
    // the camera trails by -offset.z: it is out of the rock once the runner is that far past its end
    if (underCeiling) lowUntilZ_ = followedZ - offset.z + 0.5f;
    const float aim = followedZ < lowUntilZ_ ? std::min(offset.y, lowCeilingHeight) : offset.y;
    height_ = platform::lerp(height_, aim, std::min(1.0f, platform::Time::deltaTime * ceilingSmoothing));
    return height_;
}

glm::vec3 CameraFollow::clearOfSolids(glm::vec3 eye, float followedZ) {
    // the near clip plane is 0.1 away, and a wall's trim stands a little proud of it
    constexpr float kClearance = 0.4f;
    for (int pass = 0; pass < 4; ++pass) {
        solids_.clear();
        world().physics().solidsNear(platform::Aabb{eye - kClearance, eye + kClearance}, keepOutOfTag,
                                     solids_);
        if (solids_.empty()) break;
        const platform::Aabb& solid = solids_.front();
        const float over = solid.max.y + kClearance - eye.y;
        const float through = solid.max.z + kClearance - eye.z;
        // never past the runner, which is outside every solid
        if (through <= over && eye.z + through < followedZ) {
            eye.z += through;
        } else {
            eye.y += over;
        }
    }
    return eye;
}

void CameraFollow::lateUpdate() {
    if (!target) return;
    const glm::vec3 followed = target->position();
    float aimY = followed.y;
    const bool steady = platform::PlaySettings::current().reduceMotion;
    if (runner) {
        const bool grounded = runner->_charController && runner->_charController->isGrounded();
        if (runner->live && grounded) groundY_ = followed.y;
        if (steady && runner->live && !grounded) aimY = std::min(aimY, groundY_);
        if (!runner->live) aimY = smoothedY_;
        if (aimY < groundY_ - fallAllowance) aimY = groundY_ - fallAllowance;
    }
    smoothedY_ = platform::lerp(smoothedY_, aimY, platform::Time::deltaTime * heightSmoothing);
    const float height = followHeight(followed.z);
    const glm::vec3 eye = clearOfSolids(
        glm::vec3{followed.x + offset.x, smoothedY_ + height, followed.z + offset.z}, followed.z);
    // lifted over a solid, the height comes down from there smoothly once the solid is passed
    smoothedY_ = std::max(smoothedY_, eye.y - height);
    transform().setPosition(eye);
    if (steady && animatedCamera && animatedCamera->localPosition() != glm::vec3(0.0f))
        animatedCamera->setLocalPosition(glm::vec3(0.0f));
}

SOULRUN_COMPONENT(CameraFollow)
