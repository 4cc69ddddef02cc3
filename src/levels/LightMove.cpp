/*
 * Moves the object by a share of its remaining distance on each fixed step, so it slows as it
 * nears the target.
 */
#include "levels/LightMove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
// Rests short of the target, because small proportional steps only approach it and would go on
// without end.
constexpr float kRestFromZ = 34.0f;
constexpr float kTargetZ = 35.0f;
}  // namespace

void LightMove::describe(platform::Schema<LightMove>& s) {
    s.field("_speed", &LightMove::_speed);
}

void LightMove::start() {
    _transform = &transform();
}

void LightMove::fixedUpdate() {
    if (!_transform) return;
    glm::vec3 position = _transform->position();
    if (position.z >= kRestFromZ) return;
    // Capped at 1 so a large step cannot overshoot. From z 25, a t of 0.02 moves the light 0.2, to
    // 25.2.
    const float t = std::clamp(platform::Time::deltaTime * _speed, 0.0f, 1.0f);
    position.z += (kTargetZ - position.z) * t;
    _transform->setPosition(position);
}

SOULRUN_COMPONENT(LightMove)
