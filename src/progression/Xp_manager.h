#pragma once

#include <array>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Holder of the process-wide experience, consent and record state. Instances carry no state of their own;
// the one that the keepers bring into the first scene saves the registry whenever the app is paused.
class Xp_manager : public platform::Component {
  public:
    static void describe(platform::Schema<Xp_manager>& s);

    // Pausing saves the registry (in any scene) and marks it for reloading; resuming clears that mark.
    void onApplicationPause(bool paused) override;
    // Quitting only marks the registry for reloading: the main menu saves on quit.
    void onApplicationQuit() override;

    // Experience earned in the last run or level that the experience bar has not taken over yet.
    inline static int awardValue = 0;
    // Carried in the save file only.
    inline static int Xp = 0;
    // The player level; 0 until a level has been stored.
    inline static int levelNum = 0;
    inline static int inBetweenValue = 0;
    inline static int maxValue = 0;
    inline static float fillAmount = 0.0f;
    // Best endless-arena distance in whole metres.
    inline static int ArenaRecord = 0;
    // The player's answer to the consent question.
    inline static bool ads = false;
    // The consent question has not been answered yet.
    inline static bool firstTime = true;
    // Deaths counted towards the next interstitial advertisement.
    inline static int timesToShowAds = 0;
    // Finishing times of story levels 2 to 5 (entry i is level i + 2), minutes + whole seconds / 100; 0 =
    // none.
    inline static std::array<float, 4> records = {0.0f, 0.0f, 0.0f, 0.0f};
    // The save file has not been read into the registry in this process yet.
    inline static bool firstMinute = true;

    // Puts every field back to its value at process start; for tests.
    static void resetToInitial() {
        awardValue = 0;
        Xp = 0;
        levelNum = 0;
        inBetweenValue = 0;
        maxValue = 0;
        fillAmount = 0.0f;
        ArenaRecord = 0;
        ads = false;
        firstTime = true;
        timesToShowAds = 0;
        records = {0.0f, 0.0f, 0.0f, 0.0f};
        firstMinute = true;
    }
};
