#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
template <class T>
class Schema;
}

// Sits on the level-up panel: a touch closes the panel before its time is up.
class LvlUpCloser : public platform::Component, public platform::PointerHandler {
  public:
    static void describe(platform::Schema<LvlUpCloser>& s);

    void onPointerDown(const platform::PointerEventData&) override;
};
