#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
template <class T>
class Schema;
}

// A wall over the track that closes down once the runner has entered its volume: every 0.1 s of game time
// it moves `speed` towards the height `_active_pos`, until its local height is 4 or less.
class Closer_Stena : public platform::Component {
  public:
    static void describe(platform::Schema<Closer_Stena>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;
    platform::Routine EveryOneSecond();

    int _active_pos = 0;
    float speed = 0.0f;
    bool yetUse = false;

  private:
    void MoveStena();
};
