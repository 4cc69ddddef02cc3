#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Buttons that load the first story level or the endless arena directly, without the loading screen.
class LevelManager : public platform::Component {
  public:
    static void describe(platform::Schema<LevelManager>& s);
    void startLevel1();
    void startLevel2();
};
