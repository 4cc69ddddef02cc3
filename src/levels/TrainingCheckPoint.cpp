/*
 * Turns the player's entry into this volume into one `lessonBegins` call on `retry`, passing on
 * where to restart. Other tags, or a missing `retry` or `restartAt`, do nothing.
 */
#include "levels/TrainingCheckPoint.h"

#include "levels/TrainingRetry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void TrainingCheckPoint::describe(platform::Schema<TrainingCheckPoint>& s) {
    s.ref("retry", &TrainingCheckPoint::retry).ref("restartAt", &TrainingCheckPoint::restartAt);
}

void TrainingCheckPoint::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || !retry || !restartAt) return;
    retry->lessonBegins(*restartAt);
}

SOULRUN_COMPONENT(TrainingCheckPoint)
