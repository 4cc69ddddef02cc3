#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

// A light that glides along the track towards z 35 at the rate `_speed`, and rests once past z 34.
class LightMove : public platform::Component {
  public:
    static void describe(platform::Schema<LightMove>& s);

    void start() override;
    void fixedUpdate() override;

    platform::Transform* _transform = nullptr;
    float _speed = 0.0f;
};
