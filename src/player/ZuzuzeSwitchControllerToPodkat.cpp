/*
 * Moves the model with a body of its own while a slide lasts and passes what that body meets on to
 * the controller on the parent object. The controller's SwitchCollider turns this body on and the
 * root's off, and the same call reverses it at the end. In between, fixedUpdate takes the speed
 * from the controller, adds the fall and moves, while the trigger methods write block, world and
 * death state into the controller. Deaths here only raise the ad count; the controller tests it.
 */
#include "player/ZuzuzeSwitchControllerToPodkat.h"

#include <algorithm>

#include "common/ArenaScene.h"
#include "common/TriggerForCreateBlock.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/ChangeWorldTrigger.h"
#include "player/GenerationWORLD.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeController.h"
#include "progression/Xp_manager.h"

namespace {

// The slide's fall is carried over from slide to slide; held to this many units per physics step so that
// a slide off an edge cannot step past a "Death_Out" volume in one move.
constexpr float kFastestFall = 1.0f;

}  // namespace

void ZuzuzeSwitchControllerToPodkat::describe(platform::Schema<ZuzuzeSwitchControllerToPodkat>& s) {
    s.setByComponent("_charControllerForSwitch", "awake")
        .setByComponent("_zuzuzeControolerSCR", "awake")
        .setByComponent("_zuzuzeAnimation", "awake")
        .setByComponent("_moveDirection", "awake")
        .field("_gravity", &ZuzuzeSwitchControllerToPodkat::_gravity)
        .field("_speed", &ZuzuzeSwitchControllerToPodkat::_speed)
        .setByComponent("alone", "awake")
        .call("SwitchControllerToPodkat", &ZuzuzeSwitchControllerToPodkat::SwitchControllerToPodkat);
}

void ZuzuzeSwitchControllerToPodkat::awake() {
    alone = true;
    _zuzuzeAnimation = getComponent<ZuzuzeAnimation>();
    _charControllerForSwitch = getComponent<platform::CharacterBody>();
    // Off from the start, because SwitchCollider only flips the two bodies: if both began enabled,
    // a slide would turn both off.
    if (_charControllerForSwitch) _charControllerForSwitch->setEnabled(false);
    _moveDirection = glm::vec3{0.0f};
    platform::GameObject* parent = gameObject().parent();
    _zuzuzeControolerSCR = parent ? parent->getComponent<ZuzuzeController>() : nullptr;
}

void ZuzuzeSwitchControllerToPodkat::update() {
    if (!_zuzuzeControolerSCR || !_charControllerForSwitch || !_zuzuzeAnimation) return;
    platform::Animator* animator = _zuzuzeAnimation->_animator;
    if (!animator) return;
    const bool on = _charControllerForSwitch->enabled();
    // canPodkat is false during a slide, so a slide that leaves the ground does not raise the jump
    // flag over the slide pose.
    if (_zuzuzeControolerSCR->canPodkat && on && !_charControllerForSwitch->isGrounded())
        animator->setBool("jump", true);
    else if (on && _charControllerForSwitch->isGrounded())
        animator->setBool("jump", false);
}

void ZuzuzeSwitchControllerToPodkat::fixedUpdate() {
    if (!_zuzuzeControolerSCR) return;
    // Copied even while the slide body is off, and with no test of live, so zeroing the
    // controller's _speed is what stops a slide on the ground.
    _speed = _zuzuzeControolerSCR->_speed;
    if (!_charControllerForSwitch || !_charControllerForSwitch->enabled()) return;
    const float dt = platform::Time::deltaTime;
    if (_charControllerForSwitch->isGrounded()) {
        _moveDirection.y -= dt;
        _moveDirection.z = _speed;
    } else {
        // In the air z keeps its last ground value and only the fall grows. With _gravity 3 and dt
        // 0.02 each step adds 0.06, so a fall from 0 meets the limit of 1 at the 17th step.
        _moveDirection.y -= static_cast<float>(_gravity) * dt;
        // Blocks a new slide while this one is in the air; podkatTime or stopSlide gives the
        // permission back.
        _zuzuzeControolerSCR->canPodkat = false;
    }
    _moveDirection.y = std::max(_moveDirection.y, -kFastestFall);
    _charControllerForSwitch->move(_moveDirection);
}

// Only half of the change. Called on its own it would leave both bodies on or both off, so a slide
// goes through the controller's SwitchCollider.
void ZuzuzeSwitchControllerToPodkat::SwitchControllerToPodkat() {
    if (_charControllerForSwitch) _charControllerForSwitch->setEnabled(!_charControllerForSwitch->enabled());
}

void ZuzuzeSwitchControllerToPodkat::onTriggerEnter(platform::BoxCollider& other) {
    ZuzuzeController* runner = _zuzuzeControolerSCR;
    if (!runner) return;
    platform::GameObject& volume = other.gameObject();
    const std::string& tag = volume.tag;
    if (tag == "ChangeTheReality") runner->_g = volume.getComponent<ChangeWorldTrigger>();
    if (tag == "TriggerBlockPosition") {
        if (TriggerForCreateBlock* marker = volume.getComponent<TriggerForCreateBlock>()) {
            runner->numberBloc = marker->numberBlock;
            runner->blocPosition = marker->blockPosition;
            runner->newBlock = true;
            if (runner->blocPosition && runner->generic) runner->generic->GenerateBlock();
        }
    }
    // The flag is the controller's, shared with the root body, so a block already counted by the
    // root is not raised again here.
    if (tag == "GoNextBlock" && !runner->AlreadyInCollider) {
        runner->AlreadyInCollider = true;
        goNextBlockPodkat.raise();
    }
    if (tag == "Death_OnGround") deathOnGround();
    if (tag == "Death_Out") deathOut();
}

void ZuzuzeSwitchControllerToPodkat::deathOnGround() {
    ZuzuzeController* runner = _zuzuzeControolerSCR;
    startRoutine(runner->muteMusic());
    Xp_manager::timesToShowAds += 1;
    if (runner->lose_sound) runner->lose_sound->play();
    // All three, as the controller's Run would otherwise draw _speed back up from zero.
    runner->_speed = 0.0f;
    runner->_defaultSpeed = 0.0f;
    runner->_forceSpeed = 0.0f;
    runner->DeathFade();
    if (_zuzuzeAnimation && _zuzuzeAnimation->_animator) _zuzuzeAnimation->_animator->setTrigger("Death2");
    // Tells podkatTime, which may still be waiting, not to switch the bodies when it ends, so the
    // slide body stays on after the death.
    alone = false;
    runner->StartEvent1();
}

void ZuzuzeSwitchControllerToPodkat::deathOut() {
    ZuzuzeController* runner = _zuzuzeControolerSCR;
    startRoutine(runner->muteMusic());
    Xp_manager::timesToShowAds += 1;
    runner->DeathFade();
    // live is cleared by StartEvent1, so a second death volume brings no second sound or event.
    if (runner->live) {
        if (runner->lose_sound) runner->lose_sound->play();
        runner->StartEvent1();
    }
    // The routine runs on this component but disables the controller two seconds later, not this
    // one.
    startRoutine(runner->OffScript());
    platform::SceneManager* scenes = world().scenes();
    if (scenes && scenes->activeSceneNumber() == kArenaScene && runner->_metronom)
        runner->_metronom->play("Metronom_endScale");
}

void ZuzuzeSwitchControllerToPodkat::onTriggerExit(platform::BoxCollider& other) {
    ZuzuzeController* runner = _zuzuzeControolerSCR;
    if (!runner) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == "ChangeTheReality") runner->_g = nullptr;
    if (tag == "TriggerBlockPosition") runner->newBlock = false;
    if (tag == "GoNextBlock") runner->AlreadyInCollider = false;
}

SOULRUN_COMPONENT(ZuzuzeSwitchControllerToPodkat)
