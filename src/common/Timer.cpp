/*
 * Adds up frame time into seconds and minutes and rewrites the matching texts, until loseORwin is
 * set and update() returns before counting.
 */
#include "common/Timer.h"

#include "common/UiText.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

void Timer::describe(platform::Schema<Timer>& s) {
    s.ref("_minutes", &Timer::_minutes)
        .ref("_seconds", &Timer::_seconds)
        .setByComponent("loseORwin", "start")
        .setByComponent("secondTime", "start")
        .setByComponent("minuteTime", "start");
}

void Timer::start() {
    loseORwin = false;
    secondTime = 0.0f;
    minuteTime = 0;
}

void Timer::update() {
    if (loseORwin) return;
    secondTime += platform::Time::deltaTime;
    // The cast cuts the fraction off, so 59.9 shows as 59.
    showNumber(_seconds, static_cast<long long>(secondTime));
    if (secondTime >= 60.0f) {
        secondTime = 0.0f;
        minuteTime += 1;
        showNumber(_minutes, minuteTime);
    }
}

SOULRUN_COMPONENT(Timer)
