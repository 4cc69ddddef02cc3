#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

class Timer;
class ZuzuzeController;

// The countdown panel shown after a revive; its animation calls onLive and then onLoseORWin, which
// restart the run.
class TTOPanel : public platform::Component {
  public:
    static void describe(platform::Schema<TTOPanel>& s);

    void onLive();
    void onLoseORWin();

    Timer* timer = nullptr;
    ZuzuzeController* zuzuzeCtrl = nullptr;
};
