#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Holder of the process-wide gold and shop items. Instances carry no state of their own.
class Gold_manager : public platform::Component {
  public:
    static void describe(platform::Schema<Gold_manager>& s);

    inline static int currentGold = 0;
    // Gold earned in the last run or level that the gold display has not taken over yet.
    inline static int awardGold = 0;
    // Carried in the save file only.
    inline static int minutes = 0;
    inline static int seconds = 0;
    // Revival items owned.
    inline static int revival = 0;
    // Bought stamina for the soul gauge.
    inline static int stamina = 0;

    // Puts every field back to its value at process start; for tests.
    static void resetToInitial() {
        currentGold = 0;
        awardGold = 0;
        minutes = 0;
        seconds = 0;
        revival = 0;
        stamina = 0;
    }
};
