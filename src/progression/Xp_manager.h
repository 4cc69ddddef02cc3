#pragma once

#include <array>

#include "platform/core/Component.h"
#include "progression/RegistryFields.h"

namespace platform {
template <class T>
class Schema;
}

// The registry's fields of Xp_manager: X(type, name, value at process start).
#define SOULRUN_XP_MANAGER_FIELDS(X)                                                                      \
    /* experience earned in the last run or level that the experience bar has not taken over yet */       \
    X(int, awardValue, 0)                                                                                 \
    /* carried in the save file only */                                                                   \
    X(int, Xp, 0)                                                                                         \
    /* the player level; 0 until a level has been stored */                                               \
    X(int, levelNum, 0)                                                                                   \
    X(int, inBetweenValue, 0)                                                                             \
    X(int, maxValue, 0)                                                                                   \
    X(float, fillAmount, 0.0f)                                                                            \
    /* best endless-arena distance in whole metres */                                                     \
    X(int, ArenaRecord, 0)                                                                                \
    /* the player's answer to the consent question */                                                     \
    X(bool, ads, false)                                                                                   \
    /* the consent question has not been answered yet */                                                  \
    X(bool, firstTime, true)                                                                              \
    /* deaths counted towards the next interstitial advertisement */                                      \
    X(int, timesToShowAds, 0)                                                                             \
    /* finishing times of story levels 2 to 5 (entry i is level i + 2), minutes + whole seconds / 100; */ \
    /* 0 = none */                                                                                        \
    X(Records, records, {})                                                                               \
    /* the save file has not been read into the registry in this process yet */                           \
    X(bool, firstMinute, true)

// Holder of the process-wide experience, consent and record state. Instances carry no state of their own;
// the one that the keepers bring into the first scene saves the registry whenever the app is paused.
class Xp_manager : public platform::Component {
  public:
    static void describe(platform::Schema<Xp_manager>& s);

    // Pausing saves the registry (in any scene) and marks it for reloading; resuming clears that mark.
    void onApplicationPause(bool paused) override;
    // Quitting only marks the registry for reloading: the main menu saves on quit.
    void onApplicationQuit() override;

    using Records = std::array<float, 4>;
    SOULRUN_REGISTRY_FIELDS(SOULRUN_XP_MANAGER_FIELDS)
};
