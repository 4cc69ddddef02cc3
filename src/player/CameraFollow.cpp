#include "player/CameraFollow.h"

#include "platform/core/Interpolate.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/scene/ComponentRegistry.h"

void CameraFollow::describe(platform::Schema<CameraFollow>& s) {
    s.ref("target", &CameraFollow::target)
        .field("offset", &CameraFollow::offset)
        .field("heightSmoothing", &CameraFollow::heightSmoothing);
}

void CameraFollow::start() {
    if (target) smoothedY_ = target->position().y;
}

void CameraFollow::lateUpdate() {
    if (!target) return;
    const glm::vec3 followed = target->position();
    smoothedY_ = platform::lerp(smoothedY_, followed.y, platform::Time::deltaTime * heightSmoothing);
    transform().setPosition(glm::vec3{followed.x, smoothedY_, followed.z} + offset);
}

SOULRUN_COMPONENT(CameraFollow)
