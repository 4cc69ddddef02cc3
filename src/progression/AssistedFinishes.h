#pragma once
#include <string>

// Which of the stored finish times came from a finish with an assist on. The save file keeps one time a
// level (Xp_manager::records, levels 2 to 5: the latest finish), and the boards are built again from those
// times at every start, so the mark goes beside it, in the preferences: "assisted_finish_N" is 1 while
// level N's stored time is an assisted one, and "plain_finish_N" then keeps the level's last finish without
// assist, in hundredths (2.35 is 235), so that its "YOU" row, which may hold the next level's lock open,
// is not lost to a later assisted finish. A save file is the same with or without them; without them (an
// older game's files) every stored time counts as a finish without assist.
namespace AssistedFinishes {

// A finish of `level` in `time`; `previous` is the level's stored time it replaces (0 for none).
void finished(int level, float previous, bool assisted);
// Whether the stored time of `level` is an assisted one.
bool assisted(int level);
// The last finish of `level` without assist kept beside an assisted stored time; 0 for none.
float plainTime(int level);
// The preference keys of `level` (progress: a reset takes them away).
std::string assistedKey(int level);
std::string plainKey(int level);

}  // namespace AssistedFinishes
