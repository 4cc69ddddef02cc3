#pragma once

#include <array>

// The story levels' completion flags: entry i belongs to the level numbered i + 1. Only entries 0 to 3
// go to the save file, so the flags of levels 5 to 9 last only until the process ends.
class LevelComplete {
  public:
    inline static std::array<bool, 9> boole = {};

    // Puts the flags back to their value at process start; for tests.
    static void resetToInitial() { boole = {}; }
};
