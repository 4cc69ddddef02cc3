#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
}  // namespace platform

// On the camera: holds the ghost animation's "Start" flag on (command 1) or off (command 3).
class CameraController : public platform::Component {
  public:
    static void describe(platform::Schema<CameraController>& s);

    void start() override;
    void update() override;

    void GhostEffectIMPULSE(int o);
    void GhostEffectnDefault(int o);

    int ghostEffectInt = 0;
    platform::Animator* _animator = nullptr;
};
