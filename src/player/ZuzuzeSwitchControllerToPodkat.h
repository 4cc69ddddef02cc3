#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
template <class T>
class Schema;
class CharacterBody;
class BoxCollider;
}  // namespace platform

class ZuzuzeController;
class ZuzuzeAnimation;

// On the runner's model: owns the slide body, which carries the model forward while a slide lasts and
// meets the volumes on the way in place of the runner root's body.
class ZuzuzeSwitchControllerToPodkat : public platform::Component {
  public:
    static void describe(platform::Schema<ZuzuzeSwitchControllerToPodkat>& s);

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onTriggerExit(platform::BoxCollider& other) override;

    void SwitchControllerToPodkat();

    platform::CharacterBody* _charControllerForSwitch = nullptr;

  private:
    ZuzuzeController* _zuzuzeControolerSCR = nullptr;
    ZuzuzeAnimation* _zuzuzeAnimation = nullptr;
    glm::vec3 _moveDirection{0.0f};
    int _gravity = 0;
    float _speed = 0.0f;

  public:
    bool alone = true;
    platform::Event goNextBlockPodkat;

  private:
    void deathOnGround();
    void deathOut();
};
