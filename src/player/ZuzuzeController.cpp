/*
 * Drives the runner root: speed, jumps, falls, the start of slides, trigger volumes, death and the
 * music fades. update refreshes the permissions that depend on the ground each frame; fixedUpdate
 * works only while live is set, and goes from speed to gesture to movement to animator flags.
 * During a slide the root's body is off and ZuzuzeSwitchControllerToPodkat moves the model,
 * writing its findings into this object and borrowing its death and music methods. A death clears
 * live, which halts the physics step here until liveOn flips it back.
 */
#include "player/ZuzuzeController.h"

#include <cmath>

#include "common/ArenaScene.h"
#include "common/MusicFade.h"
#include "common/TriggerForCreateBlock.h"
#include "platform/ads/AdClient.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/ChangeWorldTrigger.h"
#include "player/DataZuzuze.h"
#include "player/GenerationWORLD.h"
#include "player/MobileInput.h"
#include "player/RevivePanel.h"
#include "player/ShkalaSouls.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Xp_manager.h"

using platform::lerp;
using platform::moveTowards;

namespace {

// Compared with Xp_manager::timesToShowAds, which the death handlers here and those of the slide
// body each raise by one, even when the runner is already dead.
constexpr int kDeathsPerInterstitial = 10;

}  // namespace

void ZuzuzeController::describe(platform::Schema<ZuzuzeController>& s) {
    s.ref("generic", &ZuzuzeController::generic)
        .ref("_dataZuzuze", &ZuzuzeController::_dataZuzuze)
        .ref("_charController", &ZuzuzeController::_charController)
        .ref("_zuzuzeAnimationSCR", &ZuzuzeController::_zuzuzeAnimationSCR)
        .ref("_zuzuzeSwitchControllerSCR", &ZuzuzeController::_zuzuzeSwitchControllerSCR)
        .ref("mobileInput", &ZuzuzeController::mobileInput)
        .setByComponent("GOZuzuze", "awake")
        .ref("_shkalaSouls", &ZuzuzeController::_shkalaSouls)
        .field("_gravity", &ZuzuzeController::_gravity)
        .field("_moveDirection", &ZuzuzeController::_moveDirection)
        .setByComponent("jumpForce", "awake")
        .field("jumpForceCeiling", &ZuzuzeController::jumpForceCeiling)
        .field("jumpForceDefault", &ZuzuzeController::jumpForceDefault)
        .setByComponent("canJump", "awake")
        .setByComponent("canPodkat", "awake")
        .field("_defaultSpeed", &ZuzuzeController::_defaultSpeed)
        .field("_forceSpeed", &ZuzuzeController::_forceSpeed)
        .setByComponent("_speed", "awake")
        .setByComponent("defaultAnimationSpeed", "awake")
        .ref("_g", &ZuzuzeController::_g)
        .setByComponent("canRun_", "awake")
        .setByComponent("newBlock", "awake")
        .setByComponent("Ijumping", "awake")
        .setByComponent("live", "awake")
        .field("AlreadyInCollider", &ZuzuzeController::AlreadyInCollider)
        .field("numberBloc", &ZuzuzeController::numberBloc)
        .ref("blocPosition", &ZuzuzeController::blocPosition)
        .ref("CheckPoint", &ZuzuzeController::CheckPoint)
        .ref("_deathFade", &ZuzuzeController::_deathFade)
        .ref("_metronom", &ZuzuzeController::_metronom)
        .ref("lose_sound", &ZuzuzeController::lose_sound)
        .ref("music", &ZuzuzeController::music)
        .ref("revivalPanel", &ZuzuzeController::revivalPanel)
        .call("StartEvent1", &ZuzuzeController::StartEvent1)
        .call("DeathFade", &ZuzuzeController::DeathFade)
        .call("SwitchCollider", &ZuzuzeController::SwitchCollider)
        .call("UnmuteMusic", &ZuzuzeController::UnmuteMusic)
        .call("muteMusic", &ZuzuzeController::muteMusic)
        .call("liveOn", &ZuzuzeController::liveOn)
        .call("OffScript", &ZuzuzeController::OffScript);
}

void ZuzuzeController::awake() {
    Ijumping = false;
    live = true;
    _speed = _defaultSpeed;
    defaultAnimationSpeed = 1.0f;
    // Holds until the first "CaveNOjump" volume: entering one sets jumpForceCeiling, and leaving
    // it sets jumpForceDefault, not this number.
    jumpForce = 0.4f;

    GOZuzuze = &transform();
    newBlock = false;
    canJump = true;
    canPodkat = true;

    _charController = getComponent<platform::CharacterBody>();
    // The model must be the first child. With no child the references wired in the scene stay as
    // they are; with one they are replaced, even by null when the component is not on it.
    if (gameObject().childCount() > 0) {
        platform::GameObject* model = gameObject().child(0);
        _zuzuzeAnimationSCR = model->getComponent<ZuzuzeAnimation>();
        _zuzuzeSwitchControllerSCR = model->getComponent<ZuzuzeSwitchControllerToPodkat>();
    }
    canRun_ = true;
}

void ZuzuzeController::update() {
    if (!wiring_.check(_charController, *this, "_charController")) return;
    canJump = _charController->isGrounded();
    // canPodkat is false during a slide, so a slide allows neither the boost nor filling the
    // gauge.
    canRun_ = _charController->isGrounded() && canPodkat;
    if (revivalPanel && revivalPanel->revive) {
        if (music) music->mute = false;
        startRoutine(UnmuteMusic());
    }
}

void ZuzuzeController::fixedUpdate() {
    if (!live) return;
    if (!wiring_.check(_charController, *this, "_charController")) return;
    if (!wiring_.check(_zuzuzeAnimationSCR && _zuzuzeSwitchControllerSCR ? this : nullptr, *this,
                       "_zuzuzeAnimationSCR"))
        return;
    // The result is ignored on purpose of the flow: without an input the runner still runs and
    // falls, and only gestures and the boost drop out.
    wiring_.check(mobileInput, *this, "mobileInput");
    const float dt = platform::Time::deltaTime;
    // The order matters: Run settles _speed, InputMobile copies it into the movement and may add a
    // jump, Gravity makes the move, and Animations then reads the ground state which that move
    // left behind.
    Run(dt);
    InputMobile();
    Gravity(dt);
    Animations();
}

void ZuzuzeController::Run(float dt) {
    platform::Animator* animator = modelAnimator();
    const bool boostRequested = mobileInput && mobileInput->nothing;
    if (boostRequested && _speed != _forceSpeed && canRun_) {
        // Closes a share of the remaining gap at each step. From 0.2 towards 0.4 with dt 0.02 the
        // share is 0.024, so the first step gives 0.2048 and later ones add less.
        _speed = lerp(_speed, _forceSpeed, dt * 1.2f);
        const float target = _forceSpeed > 0.8f ? 1.5f : 1.2f;
        if (animator) animator->speed = lerp(animator->speed, target, dt);
    } else if (_speed != _defaultSpeed || !canRun_) {
        // extra speed is shed slowly in the air and fast in a slide
        float factor = 1.0f;
        // With _speed 0.5 above the default and dt 0.02, one step sheds 0.002 in a jump, 0.01 on
        // the ground and 0.022 in a slide. Within 0.02 of the default the factor stays 1.
        if (_speed > _defaultSpeed + 0.02f && Ijumping)
            factor = 0.2f;
        else if (_speed > _defaultSpeed + 0.02f && !canPodkat)
            factor = 2.2f;
        _speed = lerp(_speed, _defaultSpeed, dt * factor);
        if (animator) animator->speed = lerp(animator->speed, defaultAnimationSpeed, dt);
    }
    const bool rubbing = mobileInput && (mobileInput->swipeLeft || mobileInput->swipeRight);
    // Asked at each physics step, so a lasting rub starts one gauge routine per step for as long
    // as the runner is faster than its default and on the ground.
    if (_speed >= _defaultSpeed + 0.02f && canRun_ && rubbing && _shkalaSouls)
        startRoutine(_shkalaSouls->setUpingSkalaBool2(0.07f));
}

void ZuzuzeController::InputMobile() {
    if (mobileInput) {
        // A copy, because the branches below reset swipe, and the ghost effect test at the end
        // must still see the gesture that was made.
        const _swipes read = mobileInput->swipe;
        // A swipe down in the air is not consumed here: it stays in swipe and can start the slide
        // on landing. The bodies are switched before podkatfunc, which relies on the root body
        // still reporting its last ground contact.
        if (read == _swipes::down && mainBodyGrounded() && canPodkat) {
            canJump = false;
            canPodkat = false;
            SwitchCollider();
            mobileInput->swipe = _swipes::nothing;
            _zuzuzeAnimationSCR->podkatfunc();
            if (mobileInput->_shkala) mobileInput->_shkala->upingSoulShkala = false;
        }
        if (read == _swipes::up && mainBodyGrounded() && canJump) {
            canJump = false;
            Ijumping = true;
            // A distance per physics step, not per second, since Gravity hands the vector to move
            // unscaled. At 0.4, with _gravity 1 and dt 0.02, the steps rise 0.4, then 0.38, then
            // 0.36.
            _moveDirection.y = jumpForce;
            mobileInput->swipe = _swipes::nothing;
        }
        if ((read == _swipes::up || read == _swipes::down) && mobileInput->localEndEffect &&
            mobileInput->iBeginDrag)
            endGhostEffect();
    }
    _moveDirection.z = _speed;
}

// Needs mobileInput to be set, which the caller has tested. Clearing localEndEffect and iBeginDrag
// keeps the next swipe from ending the same effect again.
void ZuzuzeController::endGhostEffect() {
    if (_g) _g->startRoutine(_g->WaitALittle(true));
    if (mobileInput->_shkala) mobileInput->_shkala->upingSoulShkala = false;
    startRoutine(mobileInput->ghostEffectEnd());
    mobileInput->localEndEffect = false;
    mobileInput->iBeginDrag = false;
}

void ZuzuzeController::Gravity(float dt) {
    // in a slide the root stands still and the model's slide body carries the motion
    if (!_charController->enabled()) return;
    // Landing does not reset y, so the last downward value goes on pressing the body to the ground
    // until a jump overwrites it.
    if (!_charController->isGrounded()) _moveDirection.y -= _gravity * dt;
    _charController->move(_moveDirection);
}

void ZuzuzeController::Animations() {
    _zuzuzeAnimationSCR->isGroundfunc();
    _zuzuzeAnimationSCR->isNotGroundfunc();
}

void ZuzuzeController::onTriggerEnter(platform::BoxCollider& other) {
    platform::GameObject& volume = other.gameObject();
    const std::string& tag = volume.tag;
    if (tag == "ChangeTheReality") _g = volume.getComponent<ChangeWorldTrigger>();
    if (tag == "TriggerBlockPosition") {
        TriggerForCreateBlock* marker = volume.getComponent<TriggerForCreateBlock>();
        if (wiring_.check(marker, *this, "TriggerForCreateBlock of a \"TriggerBlockPosition\" volume")) {
            numberBloc = marker->numberBlock;
            blocPosition = marker->blockPosition;
            newBlock = true;
            if (blocPosition && wiring_.check(generic, *this, "generic")) generic->GenerateBlock();
        }
    }
    // The flag allows one raise per stay in the volume and is cleared on exit. The slide body uses
    // the same flag, so a change of bodies inside the volume does not count the block twice. With
    // no subscribers the flag is left alone.
    if (tag == "GoNextBlock" && goNextBlock.hasSubscribers() && !AlreadyInCollider) {
        AlreadyInCollider = true;
        goNextBlock.raise();
    }
    if (tag == "Soul" && _shkalaSouls) _shkalaSouls->currentValue += 8.0f;
    if (tag == "Death_OnGround") deathOnGround();
    if (tag == "Death_Out") deathOut();
    if (tag == "CaveNOjump") jumpForce = jumpForceCeiling;
    // also settles a count raised by a death in a slide, which does not test it itself
    showInterstitialIfDue();
}

void ZuzuzeController::deathOnGround() {
    startRoutine(muteMusic());
    Xp_manager::timesToShowAds += 1;
    DeathFade();
    if (platform::Animator* animator = modelAnimator()) animator->setTrigger("Death1");
    // Run draws _speed towards one of the other two, so all three must be zero for the runner to
    // stand still.
    _speed = 0.0f;
    _defaultSpeed = 0.0f;
    _forceSpeed = 0.0f;
    if (live) {
        playLoseSound();
        StartEvent1();
    }
    playMetronomEnd();
    showInterstitialIfDue();
}

void ZuzuzeController::deathOut() {
    startRoutine(muteMusic());
    Xp_manager::timesToShowAds += 1;
    DeathFade();
    // Another death volume met while dead still counts and fades the music, but the sound and
    // deathEvent are not repeated.
    if (live) {
        playLoseSound();
        StartEvent1();
    }
    startRoutine(OffScript());
    playMetronomEnd();
}

void ZuzuzeController::playLoseSound() {
    if (wiring_.check(lose_sound, *this, "lose_sound")) lose_sound->play();
}

void ZuzuzeController::playMetronomEnd() {
    platform::SceneManager* scenes = world().scenes();
    if (!scenes || scenes->activeSceneNumber() != kArenaScene) return;
    if (wiring_.check(_metronom, *this, "_metronom")) _metronom->play("Metronom_endScale");
}

void ZuzuzeController::showInterstitialIfDue() {
    if (Xp_manager::timesToShowAds < kDeathsPerInterstitial) return;
    platform::AdClient* ads = platform::AdClient::current();
    if (ads && ads->isLoaded(platform::AdKind::Interstitial)) ads->show(platform::AdKind::Interstitial);
    // Reset even when no ad was loaded, so the next attempt comes ten counts later and not at the
    // next volume.
    Xp_manager::timesToShowAds = 0;
}

void ZuzuzeController::onTriggerExit(platform::BoxCollider& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "ChangeTheReality" && _g) {
        _g->startRoutine(_g->WaitALittle(true));
        _g = nullptr;
    }
    if (tag == "TriggerBlockPosition") newBlock = false;
    if (tag == "CaveNOjump") jumpForce = jumpForceDefault;
    if (tag == "GoNextBlock") AlreadyInCollider = false;
}

void ZuzuzeController::StartEvent1() {
    // Cleared before the event, so subscribers already see a dead runner.
    live = false;
    deathEvent.raise();
}

void ZuzuzeController::DeathFade() {
    if (wiring_.check(_deathFade, *this, "_deathFade")) _deathFade->setActive(true);
}

// Flips both bodies rather than setting them, so that one is on while the other is off. Each call
// that starts a slide needs exactly one that ends it; an extra call would swap the roles.
void ZuzuzeController::SwitchCollider() {
    if (_charController) _charController->setEnabled(!_charController->enabled());
    if (_zuzuzeSwitchControllerSCR) _zuzuzeSwitchControllerSCR->SwitchControllerToPodkat();
}

// One step of the fade. It waits 0.2 seconds and starts itself again until the volume reaches 0,
// then sets mute. The later steps run on this component even when the slide body started the
// first.
platform::Routine ZuzuzeController::muteMusic() {
    if (!wiring_.check(music, *this, "music")) co_return;
    music->volume = MusicFade::step(music->volume, 0.0f);
    co_await platform::WaitForSeconds{0.2f};
    if (music->volume > 0.0f)
        startRoutine(muteMusic());
    else
        music->mute = true;
}

platform::Routine ZuzuzeController::UnmuteMusic() {
    // Clears the request that made update start this fade; left set, it would start another one
    // each frame.
    if (revivalPanel) revivalPanel->revive = false;
    if (!wiring_.check(music, *this, "music")) co_return;
    music->volume = MusicFade::step(music->volume, MusicFade::kFullVolume);
    co_await platform::WaitForSeconds{0.7f};
    if (music->volume < MusicFade::kFullVolume)
        startRoutine(UnmuteMusic());
    else
        music->volume = MusicFade::kFullVolume;
}

// Flips live, so it must be started for a dead runner; on a living one it would stop the physics
// step.
platform::Routine ZuzuzeController::liveOn() {
    co_await platform::WaitForSeconds{0.05f};
    live = !live;
}

// Turns off this component, also when the slide body runs the routine.
platform::Routine ZuzuzeController::OffScript() {
    co_await platform::WaitForSeconds{2.0f};
    setEnabled(false);
}

// Null until ZuzuzeAnimation::start has found the animator, so callers test the result.
platform::Animator* ZuzuzeController::modelAnimator() const {
    return _zuzuzeAnimationSCR ? _zuzuzeAnimationSCR->_animator : nullptr;
}

bool ZuzuzeController::mainBodyGrounded() const {
    return _charController && _charController->isGrounded();
}

SOULRUN_COMPONENT(ZuzuzeController)
