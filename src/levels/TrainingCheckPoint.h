#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class BoxCollider;
class GameObject;
}  // namespace platform

class TrainingRetry;

// On a lesson's gate: the runner passing it starts the lesson, and a retry after a death in it starts
// again at `restartAt`, a little before the gate, so that the lesson is shown again.
class TrainingCheckPoint : public platform::Component {
  public:
    static void describe(platform::Schema<TrainingCheckPoint>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;

    TrainingRetry* retry = nullptr;
    platform::GameObject* restartAt = nullptr;
};
