/*
 * Restores the runner to a playable state after a death in the training. `lessonBegins` records
 * the restart point on the runner and the soul gauge's value; `BackToLesson` later hides the death
 * screens, resets the runner's movement, music and gauge, and subscribes the death handler again.
 * It does not move the runner to the restart point itself.
 */
#include "levels/TrainingRetry.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/GlobalFunctions.h"
#include "player/RunnerStandUp.h"
#include "player/ShkalaSouls.h"
#include "player/ZuzuzeController.h"

void TrainingRetry::describe(platform::Schema<TrainingRetry>& s) {
    s.ref("runner", &TrainingRetry::runner)
        .ref("zuzuze", &TrainingRetry::zuzuze)
        .ref("losePanel", &TrainingRetry::losePanel)
        .ref("deathFade", &TrainingRetry::deathFade)
        .ref("globalFunc", &TrainingRetry::globalFunc)
        .ref("souls", &TrainingRetry::souls)
        .field("speed", &TrainingRetry::speed)
        .field("defaultSpeed", &TrainingRetry::defaultSpeed)
        .field("forceSpeed", &TrainingRetry::forceSpeed)
        .field("musicVolume", &TrainingRetry::musicVolume)
        .call("BackToLesson", &TrainingRetry::BackToLesson);
}

void TrainingRetry::lessonBegins(platform::GameObject& restartAt) {
    // Without a runner the soul value is not recorded either, so the restart point and the gauge
    // value change together.
    if (!runner) return;
    runner->CheckPoint = &restartAt;
    lessonSouls_ = souls ? souls->GetCurrentVal() : 0.0f;
}

void TrainingRetry::BackToLesson() {
    if (losePanel) losePanel->setActive(false);
    if (deathFade) deathFade->setActive(false);
    // The panels are already hidden by now, so missing wiring still closes the lose screen but
    // leaves the runner as it was.
    if (!runner || !zuzuze) {
        platform::Log::info(gameObject().path() + ": TrainingRetry needs runner and zuzuze wired");
        return;
    }
    standRunnerUp(runner->gameObject(), *zuzuze);
    // The speeds come from this component's own fields, not from the runner, whose values may have
    // changed during the run.
    runner->_speed = speed;
    runner->_defaultSpeed = defaultSpeed;
    runner->_forceSpeed = forceSpeed;
    runner->canJump = true;
    runner->canPodkat = true;
    runner->Ijumping = false;
    // Clears the direction left from before the death, so that the runner does not carry it into
    // the retry.
    runner->_moveDirection = glm::vec3{0.0f};
    // a fall switches the runner's controller off; CheckPoint then freezes it for a moment around the move
    runner->setEnabled(true);
    runner->live = true;
    if (runner->music) {
        runner->music->mute = false;
        runner->music->volume = musicVolume;
    }
    // Souls gained or spent since the gate are undone: a gauge at 30 on entry returns to 30. If no
    // lesson has begun yet, the value is 0.
    if (souls) souls->SetCurrentVal(lessonSouls_);
    // the run-end handler let go of the death event when it showed the lose panel
    if (globalFunc) ZuzuzeController::deathEvent.subscribe(globalFunc, &GlobalFunctions::multi_G);
}

SOULRUN_COMPONENT(TrainingRetry)
