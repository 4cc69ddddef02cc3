#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class GameObject;
class Text;
}  // namespace platform

class MetronomCtrl;
class RevivePanel;
class Timer;

// Ends a run on screen when the runner dies: freezes the timer, shows the lose panel and the revive offer;
// in the arena it also rates the distance against the record and books the run's gold and experience.
class GlobalFunctions : public platform::Component {
  public:
    static void describe(platform::Schema<GlobalFunctions>& s);

    void awake() override;

    void multi_G();
    void multi();

    platform::GameObject* _losePanel = nullptr;
    platform::GameObject* fadePanel = nullptr;
    platform::GameObject* buttons = nullptr;
    Timer* _timer = nullptr;
    platform::Animator* _animatorTimer = nullptr;
    platform::GameObject* _pauseButt = nullptr;
    int _arenaRecord = 0;
    platform::Text* _recText = nullptr;
    MetronomCtrl* _metronom = nullptr;
    int GoldCount = 0;
    int XpCount = 0;
    RevivePanel* _revivePanel = nullptr;
    // The lose panel's numbers of the run (each may be absent): its distance and the best after it in
    // metres, and the gold and experience it earned.
    platform::Text* _distanceText = nullptr;
    platform::Text* _bestText = nullptr;
    platform::Text* _goldText = nullptr;
    platform::Text* _xpText = nullptr;

    // The rewards of a run of `metres` whole metres.
    static int goldFor(int metres);
    static int xpFor(int metres);

  private:
    void CalculateGOLD(int metres);
    void CalculateXP(int metres);
    void rate(int metres);
    void showResults(int metres);
    bool inArena() const;
};
