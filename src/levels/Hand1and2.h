#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class GameObject;
}  // namespace platform

// A boss hand attack, on every entry of the runner: the boss figure jumps to `_positionBoss` and plays
// "Hand1(jump)" when `_hand1`, else "Hand2(Tackle)".
class Hand1and2 : public platform::Component {
  public:
    static void describe(platform::Schema<Hand1and2>& s);

    void start() override;
    void onTriggerEnter(platform::BoxCollider& other) override;

    platform::GameObject* _positionBoss = nullptr;
    platform::GameObject* _bossZuzuze = nullptr;
    platform::Animator* _animBoss = nullptr;
    bool _hand1 = true;
};
