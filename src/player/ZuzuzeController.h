/*
 * Holds the state of the player's run and declares the steps that work on it. Much of that state
 * is public because the slide component on the model uses it directly: it copies `_speed`, clears
 * `canPodkat` in the air, and fills in the block and world-change fields from the volumes it
 * meets. The same component starts the death fade, the music and shutdown routines and the death
 * event through this class, so both bodies share one set of flags.
 */
#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class CharacterBody;
class Animator;
class AudioSource;
class BoxCollider;
}  // namespace platform

class GenerationWORLD;
class DataZuzuze;
class ZuzuzeAnimation;
class ZuzuzeSwitchControllerToPodkat;
class MobileInput;
class ShkalaSouls;
class ChangeWorldTrigger;
class RevivePanel;

// The player's runner on the runner root: runs forward by `_speed` each physics step, jumps and slides on
// the touch panel's swipes, falls under `_gravity`, and reacts to the tagged volumes it enters.
class ZuzuzeController : public platform::Component {
  public:
    static void describe(platform::Schema<ZuzuzeController>& s);

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onTriggerExit(platform::BoxCollider& other) override;

    void StartEvent1();
    void DeathFade();
    void SwitchCollider();
    // The slide component hands the routines of `muteMusic` and `OffScript` to its own
    // `startRoutine`, so those runs are started on that component, not on this one.
    platform::Routine UnmuteMusic();
    platform::Routine muteMusic();
    platform::Routine liveOn();
    platform::Routine OffScript();
    // Inside a "CaveNOjump" volume: a low ceiling cuts the jump.
    bool underLowCeiling() const {
        // The exact float comparison needs `jumpForce` to be assigned from a stored force, not
        // computed. With equal ceiling and default forces the two states cannot be told apart, and
        // the answer is false.
        return jumpForce == jumpForceCeiling && jumpForceCeiling != jumpForceDefault;
    }

    GenerationWORLD* generic = nullptr;

  private:
    DataZuzuze* _dataZuzuze = nullptr;

  public:
    platform::CharacterBody* _charController = nullptr;

  private:
    ZuzuzeAnimation* _zuzuzeAnimationSCR = nullptr;
    ZuzuzeSwitchControllerToPodkat* _zuzuzeSwitchControllerSCR = nullptr;

  public:
    MobileInput* mobileInput = nullptr;
    platform::Transform* GOZuzuze = nullptr;

  private:
    ShkalaSouls* _shkalaSouls = nullptr;
    float _gravity = 0.0f;

  public:
    glm::vec3 _moveDirection{0.0f};

  private:
    float jumpForce = 0.4f;
    float jumpForceCeiling = 0.0f;
    float jumpForceDefault = 0.0f;

  public:
    bool canJump = true;
    bool canPodkat = true;
    // A ground death met during a slide zeroes all three speeds, not just the current one.
    float _defaultSpeed = 0.0f;
    float _forceSpeed = 0.0f;
    float _speed = 0.0f;

  private:
    float defaultAnimationSpeed = 1.0f;

  public:
    ChangeWorldTrigger* _g = nullptr;
    bool canRun_ = true;
    bool newBlock = false;
    bool Ijumping = false;
    bool live = true;
    // Latch for "GoNextBlock" volumes: set on entry and cleared on exit, so an overlapping second
    // entry raises no second event.
    bool AlreadyInCollider = false;
    int numberBloc = 0;
    platform::Transform* blocPosition = nullptr;
    platform::GameObject* CheckPoint = nullptr;

  private:
    platform::GameObject* _deathFade = nullptr;

  public:
    platform::Animator* _metronom = nullptr;
    // Static, so one event serves all runners in the process, while `goNextBlock` belongs to its
    // own instance.
    static inline platform::Event deathEvent;
    platform::Event goNextBlock;
    platform::AudioSource* lose_sound = nullptr;
    platform::AudioSource* music = nullptr;
    RevivePanel* revivalPanel = nullptr;

  private:
    void Run(float dt);
    void InputMobile();
    void Gravity(float dt);
    void Animations();
    void deathOnGround();
    void deathOut();
    void showInterstitialIfDue();
    void endGhostEffect();
    void playLoseSound();
    void playMetronomEnd();
    platform::Animator* modelAnimator() const;
    bool mainBodyGrounded() const;

    platform::WiringReport wiring_;
};
