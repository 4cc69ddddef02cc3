#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// The revive offer after a death; `revive` asks the runner to bring the music back.
class RevivePanel : public platform::Component {
  public:
    static void describe(platform::Schema<RevivePanel>& s);

    // Called by the run-end handler after it has shown the lose panel; shows the offer when allowed.
    void OnRevivePanel();

    bool revive = false;
};
