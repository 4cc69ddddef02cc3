#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A volume that only notes in the log that the runner went through it.
class DieBlocks : public platform::Component {
  public:
    static void describe(platform::Schema<DieBlocks>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;
};
