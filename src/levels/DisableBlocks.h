#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A volume that hides its own object, with everything under it, when the runner enters it.
class DisableBlocks : public platform::Component {
  public:
    static void describe(platform::Schema<DisableBlocks>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;
};
