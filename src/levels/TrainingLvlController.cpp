/*
 * Stops the game when the player enters the trigger volume and lets it run again when StartTime is
 * called. Both halves act on the global time scale, the panel and the animator, so StartTime
 * reverses what StopTime set. The step number only chooses which animation state plays.
 */
#include "levels/TrainingLvlController.h"

#include <array>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
constexpr std::array<const char*, 4> kStepStates = {"Step1", "Step2", "Step3", "Step4"};
}  // namespace

void TrainingLvlController::describe(platform::Schema<TrainingLvlController>& s) {
    s.field("_step", &TrainingLvlController::_step)
        .ref("_animator", &TrainingLvlController::_animator)
        .ref("_InvisiblePanel", &TrainingLvlController::_InvisiblePanel)
        .call("StartTime", &TrainingLvlController::StartTime);
}

void TrainingLvlController::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag == "Player") StopTime(_step);
}

void TrainingLvlController::StopTime(int step) {
    platform::Time::timeScale = 0.0f;
    if (_InvisiblePanel)
        _InvisiblePanel->setActive(true);
    else
        platform::Log::info("TrainingLvlController: _InvisiblePanel is not set on " + gameObject().path());
    // a step without an instruction still stops the game with the panel shown
    if (step < 1 || step > static_cast<int>(kStepStates.size()) || !_animator) return;
    // Steps count from 1 and the array from 0, so step 3 plays element 2, "Step3".
    _animator->play(kStepStates[static_cast<std::size_t>(step - 1)]);
}

void TrainingLvlController::StartTime() {
    // Sets the scale to 1 outright; the value from before the stop is not kept.
    platform::Time::timeScale = 1.0f;
    if (_InvisiblePanel) _InvisiblePanel->setActive(false);
    if (_animator) _animator->play("Default");
}

SOULRUN_COMPONENT(TrainingLvlController)
