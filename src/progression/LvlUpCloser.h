#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
template <class T>
class Schema;
}

// Sits on the level-up panel: a touch (or a key) closes the panel before its time is up.
class LvlUpCloser : public platform::Component, public platform::PointerHandler {
  public:
    static void describe(platform::Schema<LvlUpCloser>& s);

    void onPointerDown(const platform::PointerEventData&) override;
    // The panel's button: Enter or Escape closes it as a touch does.
    void Close();
};
