#pragma once
// The obstacle prompts' three kinds, in the order of ArenaBotCue::Action, with the preference key that counts
// how many obstacles of each the player has cleared; and every key the game keeps a player's lessons in.
#include <array>

namespace test::prompts {

constexpr int kJump = 0;
constexpr int kSlide = 1;
constexpr int kHold = 2;
constexpr int kKinds = 3;
// The name of each kind's prompt and lose-panel tip under their canvas.
inline constexpr std::array<const char*, kKinds> kNames{"Jump", "Slide", "Hold"};
inline constexpr std::array<const char*, kKinds> kPrefKeys{"cleared_jump", "cleared_slide", "cleared_hold"};
// Set once the training level has been finished (its reward is paid in full only the first time).
inline constexpr const char* kTrainingFinishedKey = "training_finished";
// What a reset of the progress forgets beside the save file: the moves are taught and the training paid
// again.
inline constexpr std::array<const char*, kKinds + 1> kLessonPrefKeys{kPrefKeys[kJump], kPrefKeys[kSlide],
                                                                     kPrefKeys[kHold], kTrainingFinishedKey};

}  // namespace test::prompts
