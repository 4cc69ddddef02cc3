#pragma once

// The experience bar's rules for the player level, for the screens that have no bar of their own (a
// level's win panel asks where the experience it booked takes the player).
namespace PlayerLevel {

// How much the bar's threshold grows on reaching `level`.
int thresholdGrowth(int level);

// The player level the experience bar stands at once it has taken over the pending experience
// (Xp_manager.awardValue), from the stored level and bar; `firstThreshold` is the bar's threshold at the
// first level, which a registry that has stored nothing yet does not hold.
int afterPendingExperience(int firstThreshold);

}  // namespace PlayerLevel
