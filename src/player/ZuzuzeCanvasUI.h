#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

class ShkalaSouls;

// On the play screen's interface: brings the soul gauge up to date every frame.
class ZuzuzeCanvasUI : public platform::Component {
  public:
    static void describe(platform::Schema<ZuzuzeCanvasUI>& s);

    void update() override;

  private:
    ShkalaSouls* _shkala = nullptr;
};
