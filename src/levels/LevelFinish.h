#pragma once
#include "platform/core/Event.h"

// Raised as the runner crosses the finish of a story level or of the training, in the physics step it
// does (the level's ghost runner keeps the run then).
struct LevelFinish {
    static inline platform::Event crossed;
};
