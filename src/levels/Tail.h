#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class GameObject;
}  // namespace platform

// The boss's tail strike, once per load of the level: the boss figure jumps to `_positionBoss`, plays its
// "Tail" state, and the struck block piece plays "Block_animation".
class Tail : public platform::Component {
  public:
    static void describe(platform::Schema<Tail>& s);

    void start() override;
    void onTriggerEnter(platform::BoxCollider& other) override;

    platform::GameObject* _positionBoss = nullptr;
    platform::GameObject* _bossZuzuze = nullptr;
    platform::GameObject* _block = nullptr;
    platform::Animator* _animBlock = nullptr;
    platform::Animator* _animBoss = nullptr;
    bool yetUse = false;
};
