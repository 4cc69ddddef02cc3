#pragma once

#include "platform/core/Component.h"
#include "progression/RegistryFields.h"

namespace platform {
template <class T>
class Schema;
}

// The registry's fields of Gold_manager: X(type, name, value at process start).
#define SOULRUN_GOLD_MANAGER_FIELDS(X)                                                      \
    X(int, currentGold, 0)                                                                  \
    /* gold earned in the last run or level that the gold display has not taken over yet */ \
    X(int, awardGold, 0)                                                                    \
    /* carried in the save file only */                                                     \
    X(int, minutes, 0)                                                                      \
    X(int, seconds, 0)                                                                      \
    /* revival items owned */                                                               \
    X(int, revival, 0)                                                                      \
    /* bought stamina for the soul gauge */                                                 \
    X(int, stamina, 0)

// Holder of the process-wide gold and shop items. Instances carry no state of their own.
class Gold_manager : public platform::Component {
  public:
    static void describe(platform::Schema<Gold_manager>& s);

    SOULRUN_REGISTRY_FIELDS(SOULRUN_GOLD_MANAGER_FIELDS)
};
