#pragma once

#include "platform/core/Component.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
}

class GOLDsystem;
class XPsystem;

// Debug keys: G adds 5000 gold, X adds 50000 experience (shown as +1000). They are for development: they
// work, and their `hint` shows, only in a process started with them switched on (`--cheats`).
class Cheats : public platform::Component {
  public:
    static void describe(platform::Schema<Cheats>& s);

    void awake() override;
    void update() override;

    // Set by the app from its command line, before the first scene loads.
    inline static bool allowed = false;

    static constexpr int goldPerKey = 5000;
    static constexpr int experiencePerKey = 50000;
    static constexpr int shownExperiencePerKey = 1000;

  private:
    GOLDsystem* goldSystem = nullptr;
    XPsystem* xpSystem = nullptr;
    platform::GameObject* hint = nullptr;
    platform::WiringReport wiring_;
};
