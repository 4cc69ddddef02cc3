#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class GameObject;
}  // namespace platform

// A step of the training level: entering its volume stops the game (time scale 0), shows the overlay
// panel and plays the step's instruction; `StartTime`, called by a control on the overlay, lets it run on.
class TrainingLvlController : public platform::Component {
  public:
    static void describe(platform::Schema<TrainingLvlController>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;
    void StartTime();

    int _step = 1;
    platform::Animator* _animator = nullptr;
    platform::GameObject* _InvisiblePanel = nullptr;

  private:
    void StopTime(int step);
};
