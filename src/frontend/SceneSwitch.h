#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Until the loading screen and the menus exist: buttons that start the current scene again or go to
// another one, with time running again (a paused game may be left).
class SceneSwitch : public platform::Component {
  public:
    static void describe(platform::Schema<SceneSwitch>& s);

    void Reload();
    void LoadByNumber(int number);
    // The main menu "BrindlexDemo", with its shop open.
    void LoadMenuAtShop();
};
