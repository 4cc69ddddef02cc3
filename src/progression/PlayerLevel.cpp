#include "progression/PlayerLevel.h"

#include "progression/Xp_manager.h"

namespace PlayerLevel {

int thresholdGrowth(int level) {
    if (level < 15) return level * 1200;
    if (level < 20) return level * 3000;
    return 0;
}

int afterPendingExperience(int firstThreshold) {
    // a registry value of 0 means nothing stored: the bar keeps the scene's level 1 and threshold
    int level = Xp_manager::levelNum != 0 ? Xp_manager::levelNum : 1;
    long long threshold = Xp_manager::maxValue != 0 ? Xp_manager::maxValue : firstThreshold;
    if (threshold <= 0) return level;
    long long experience = static_cast<long long>(Xp_manager::inBetweenValue) + Xp_manager::awardValue;
    // a full bar levels up and what did not fit spills into the next level, as often as it fills again
    while (experience >= threshold && level < 1000000) {
        experience -= threshold;
        ++level;
        threshold += thresholdGrowth(level);
    }
    return level;
}

}  // namespace PlayerLevel
