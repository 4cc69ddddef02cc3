#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// The run timer: minutes and seconds of the run on screen, and the flag that freezes it (and the distance
// meter) once the run has been lost or won.
class Timer : public platform::Component {
  public:
    static void describe(platform::Schema<Timer>& s);

    void start() override;
    void update() override;

  private:
    platform::Text* _minutes = nullptr;
    platform::Text* _seconds = nullptr;

  public:
    bool loseORwin = false;
    float secondTime = 0.0f;
    int minuteTime = 0;
};
