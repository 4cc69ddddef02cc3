#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class Transform;
}  // namespace platform

class ZuzuzeController;
class ZuzuzeSwitchControllerToPodkat;

// On the runner's model: keeps the "jump" and "podkat" flags of the model's animator in step with the
// bodies, and times the slide, at whose end control goes back to the runner root.
class ZuzuzeAnimation : public platform::Component {
  public:
    static void describe(platform::Schema<ZuzuzeAnimation>& s);

    void start() override;

    void isGroundfunc();
    void isNotGroundfunc();
    void podkatfunc();
    platform::Routine podkatTime();
    // Ends a slide under way at once, as a revive does: its sequence is dropped, "podkat" is cleared and
    // the runner may jump and slide again. Moves no body.
    void stopSlide();

    platform::Animator* _animator = nullptr;

  private:
    ZuzuzeController* _charController = nullptr;
    ZuzuzeSwitchControllerToPodkat* _switchToControllerSCR = nullptr;

  public:
    float time_to_podkat = 0.0f;
    platform::Transform* ParentZuzuze = nullptr;

  private:
    bool runnerGrounded() const;

    platform::RoutineHandle slide_{};
};
