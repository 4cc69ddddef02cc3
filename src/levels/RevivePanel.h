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

    bool revive = false;
};
