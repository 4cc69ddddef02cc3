/*
 * Keeps the model's animator flags in step with ground contact and hands the runner back to its
 * root when a slide ends. start finds the controller on the parent object; after that the
 * controller calls the two ground methods at each live physics step, and podkatfunc right after it
 * has switched the bodies for a slide. The permissions to jump and slide live in the controller
 * and are given back from here.
 */
#include "player/ZuzuzeAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"

void ZuzuzeAnimation::describe(platform::Schema<ZuzuzeAnimation>& s) {
    s.setByComponent("_animator", "start")
        .setByComponent("_charController", "start")
        .setByComponent("_switchToControllerSCR", "start")
        .field("time_to_podkat", &ZuzuzeAnimation::time_to_podkat)
        .ref("ParentZuzuze", &ZuzuzeAnimation::ParentZuzuze)
        .call("isGroundfunc", &ZuzuzeAnimation::isGroundfunc)
        .call("isNotGroundfunc", &ZuzuzeAnimation::isNotGroundfunc)
        .call("podkatfunc", &ZuzuzeAnimation::podkatfunc)
        .call("podkatTime", &ZuzuzeAnimation::podkatTime);
}

void ZuzuzeAnimation::start() {
    platform::GameObject* parent = gameObject().parent();
    _charController = parent ? parent->getComponent<ZuzuzeController>() : nullptr;
    _animator = getComponent<platform::Animator>();
    _switchToControllerSCR = getComponent<ZuzuzeSwitchControllerToPodkat>();
}

bool ZuzuzeAnimation::runnerGrounded() const {
    return _charController && _charController->_charController &&
           _charController->_charController->isGrounded();
}

void ZuzuzeAnimation::isGroundfunc() {
    if (!runnerGrounded()) return;
    if (_animator) _animator->setBool("jump", false);
    _charController->Ijumping = false;
}

void ZuzuzeAnimation::isNotGroundfunc() {
    // A missing controller or body is ruled out first, because runnerGrounded gives false for
    // those too and that would read as being in the air.
    if (!_charController || !_charController->_charController || runnerGrounded()) return;
    if (_animator) _animator->setBool("jump", true);
}

void ZuzuzeAnimation::podkatfunc() {
    // the main body has just been switched off; it still reports the ground of its last move
    if (!runnerGrounded()) return;
    if (_animator) _animator->setBool("podkat", true);
    slide_ = startRoutine(podkatTime());
}

void ZuzuzeAnimation::stopSlide() {
    // Left running, the routine would later shift the root and switch the bodies once more.
    stopRoutine(slide_);
    slide_ = {};
    if (_animator) _animator->setBool("podkat", false);
    if (!_charController) return;
    _charController->canJump = true;
    _charController->canPodkat = true;
}

platform::Routine ZuzuzeAnimation::podkatTime() {
    co_await platform::WaitForSeconds{time_to_podkat};
    if (_animator) _animator->setBool("podkat", false);
    if (!_charController) co_return;
    _charController->canJump = true;
    _charController->canPodkat = true;
    if (ParentZuzuze && _charController->GOZuzuze) {
        // Copied before the reset: a model that slid 4 ahead goes back to 0 while the root moves 4
        // forward. Sideways travel is dropped.
        const glm::vec3 travelled = ParentZuzuze->localPosition();
        ParentZuzuze->setLocalPosition(glm::vec3{0.0f});
        _charController->GOZuzuze->translate(glm::vec3{0.0f, travelled.y, travelled.z});
    }
    // After a ground death in a slide, alone is false and the bodies are not switched back.
    if (_switchToControllerSCR && _switchToControllerSCR->alone) _charController->SwitchCollider();
}

SOULRUN_COMPONENT(ZuzuzeAnimation)
