#include "player/CameraFollow.h"

#include "platform/core/Interpolate.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/ZuzuzeController.h"

void CameraFollow::describe(platform::Schema<CameraFollow>& s) {
    s.ref("target", &CameraFollow::target)
        .field("offset", &CameraFollow::offset)
        .field("heightSmoothing", &CameraFollow::heightSmoothing)
        .ref("runner", &CameraFollow::runner)
        .field("fallAllowance", &CameraFollow::fallAllowance);
}

void CameraFollow::start() {
    if (target) smoothedY_ = groundY_ = target->position().y;
}

void CameraFollow::lateUpdate() {
    if (!target) return;
    const glm::vec3 followed = target->position();
    float aimY = followed.y;
    if (runner) {
        const bool grounded = runner->_charController && runner->_charController->isGrounded();
        if (runner->live && grounded) groundY_ = followed.y;
        if (!runner->live) aimY = smoothedY_;
        if (aimY < groundY_ - fallAllowance) aimY = groundY_ - fallAllowance;
    }
    smoothedY_ = platform::lerp(smoothedY_, aimY, platform::Time::deltaTime * heightSmoothing);
    transform().setPosition(glm::vec3{followed.x, smoothedY_, followed.z} + offset);
}

SOULRUN_COMPONENT(CameraFollow)
