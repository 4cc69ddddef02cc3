#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

class ZuzuzeController;

// Two button actions for testing a level: load a scene with time running, and put the runner on the
// controller's fixed checkpoint object.
class ZuzuzeRestartGame : public platform::Component {
  public:
    static void describe(platform::Schema<ZuzuzeRestartGame>& s);

    void CheckPoint();
    void Restart(int i);

    ZuzuzeController* _zuzuzeController = nullptr;
};
