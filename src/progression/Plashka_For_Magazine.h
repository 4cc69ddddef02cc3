#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A plate over the shop that its own button hides.
class Plashka_For_Magazine : public platform::Component {
  public:
    static void describe(platform::Schema<Plashka_For_Magazine>& s);

    void OffYourSelf();
};
