#pragma once

#include <array>

#include "progression/RegistryFields.h"

// The registry's field of LevelComplete: X(type, name, value at process start).
#define SOULRUN_LEVEL_COMPLETE_FIELDS(X) X(Flags, boole, {})

// The story levels' completion flags: entry i belongs to the level numbered i + 1. Only entries 0 to 3
// go to the save file, so the flags of levels 5 to 9 last only until the process ends.
class LevelComplete {
  public:
    using Flags = std::array<bool, 9>;
    SOULRUN_REGISTRY_FIELDS(SOULRUN_LEVEL_COMPLETE_FIELDS)
};
