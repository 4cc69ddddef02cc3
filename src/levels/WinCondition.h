#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class AudioSource;
class BoxCollider;
class GameObject;
}  // namespace platform

class DataLvlCnvas;
class DataRecord;
class Timer;

// A story level's finish volume: stops the timer and the music, shows the win panel, books the level's
// awards (in full the first time, a third on later finishes), marks the level complete and enters the
// finish time into the registry and the level's leaderboard.
class WinCondition : public platform::Component {
  public:
    static void describe(platform::Schema<WinCondition>& s);

    void awake() override;
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onTriggerExit(platform::BoxCollider& other) override;

    // The finish time value of `minutes` whole minutes and `seconds` into the minute: 2 min 35.7 s is 2.35.
    static float finishTime(int minutes, float seconds);

    platform::GameObject* _winPanel = nullptr;
    int level = 1;
    platform::GameObject* Player = nullptr;
    int GoldCount = 0;
    int XpCount = 0;
    // One finish per play of the level: the runner's other body (a slide begun in the volume) or its main
    // body coming back on there enters again, and must not pay and enter the board a second time.
    bool yetUse = false;
    DataLvlCnvas* lvlCanvas = nullptr;
    platform::GameObject* fadePanel = nullptr;
    platform::GameObject* buttons = nullptr;
    platform::GameObject* PobedaPanel = nullptr;
    Timer* _timer = nullptr;
    platform::Animator* _animatorTimer = nullptr;
    DataRecord* dataRecord = nullptr;
    int youIndex = -1;
    platform::GameObject* _pauseBut = nullptr;
    platform::AudioSource* win_sound = nullptr;

  private:
    void multi(int level);
    void BecomeRecords();
};
