#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Keeps its scene object (a root object) alive across scene loads.
class DontDestroyONLOAD : public platform::Component {
  public:
    static void describe(platform::Schema<DontDestroyONLOAD>& s);

    void awake() override;
};
