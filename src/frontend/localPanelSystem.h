#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// The in-level menu button: back to the main menu, with time running again.
class localPanelSystem : public platform::Component {
  public:
    static void describe(platform::Schema<localPanelSystem>& s);
    void Menu();
};
