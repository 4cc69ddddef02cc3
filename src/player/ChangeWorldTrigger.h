#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
}  // namespace platform

// A world-switch zone: while the ghost effect is on inside it, its normal blocks give way to another set.
class ChangeWorldTrigger : public platform::Component {
  public:
    static void describe(platform::Schema<ChangeWorldTrigger>& s);

    platform::Routine WaitALittle(bool _change);
    void ChangeBlocks(bool _change);

    platform::GameObject* anotherWorldBLOCK = nullptr;
    platform::GameObject* deleteThisWorldBLOCK = nullptr;
};
