#pragma once
#include "platform/core/Component.h"

namespace platform {

template <class T>
class Schema;

// For a popup that closes on its own, under a player's finger: a press aimed at it that comes just after
// it has gone must not land on the button that lay under it. For `seconds` of real time after the popup is
// switched off, a press inside the place it held reaches nothing.
class ClickGuard : public Component {
  public:
    static void describe(Schema<ClickGuard>& s);

    void onDisable() override;

    float seconds = 0.6f;
};

}  // namespace platform
