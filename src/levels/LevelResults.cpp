/*
 * Fills the win panel's texts once per showing. `onEnable` takes the pending gold and experience
 * as a baseline, and the first `update` after it writes how much each has grown, so awards booked
 * between the two calls are the ones shown.
 */
#include "levels/LevelResults.h"

#include <string>

#include "common/Timer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"

void LevelResults::describe(platform::Schema<LevelResults>& s) {
    s.ref("timer", &LevelResults::timer)
        .ref("time", &LevelResults::time)
        .ref("gold", &LevelResults::gold)
        .ref("experience", &LevelResults::experience);
}

void LevelResults::onEnable() {
    // the finish shows the panel first and books the awards right after, in the same step
    goldBefore_ = Gold_manager::awardGold;
    experienceBefore_ = Xp_manager::awardValue;
    shown_ = false;
}

void LevelResults::update() {
    if (shown_) return;
    shown_ = true;
    if (time && timer) {
        // The fraction is cut off, not rounded: 7.9 becomes 7, which gets the padding zero and
        // reads ":07".
        const int seconds = static_cast<int>(timer->secondTime);
        time->text = "Time " + std::to_string(timer->minuteTime) + (seconds < 10 ? ":0" : ":") +
                     std::to_string(seconds);
    }
    // A total that stood at 120 at `onEnable` and is 170 now reads "+50 gold".
    if (gold) gold->text = "+" + std::to_string(Gold_manager::awardGold - goldBefore_) + " gold";
    if (experience)
        experience->text = "+" + std::to_string(Xp_manager::awardValue - experienceBefore_) + " experience";
}

SOULRUN_COMPONENT(LevelResults)
