/*
 * Each frame either adds to a wait or resets it to zero, and a full wait presses the button and
 * starts the next one.
 */
#include "levels/TrainingAutoplay.h"

#include "arena/ArenaBot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

void TrainingAutoplay::describe(platform::Schema<TrainingAutoplay>& s) {
    s.ref("bot", &TrainingAutoplay::bot)
        .ref("resume", &TrainingAutoplay::resume)
        .field("readingTime", &TrainingAutoplay::readingTime);
}

void TrainingAutoplay::update() {
    if (!bot || !bot->enabled() || !resume || !resume->gameObject().activeInHierarchy()) {
        waited_ = 0.0f;
        return;
    }
    // Unscaled time, because a stopped step has time scale 0 and scaled time would not advance.
    waited_ += platform::Time::unscaledDeltaTime;
    if (waited_ < readingTime) return;
    waited_ = 0.0f;
    resume->press();
}

SOULRUN_COMPONENT(TrainingAutoplay)
