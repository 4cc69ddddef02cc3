#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Hides its own scene object at creation (debugging aids left in a level).
class OffsetWorld : public platform::Component {
  public:
    static void describe(platform::Schema<OffsetWorld>& s);

    void awake() override;
};
