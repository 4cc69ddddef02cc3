#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class Text;
}  // namespace platform

class Timer;
class ZuzuzeController;

// The arena's distance meter: counts the metres run from the runner's speed, shows them, and plays a
// short animation at milestone distances.
class MetronomCtrl : public platform::Component {
  public:
    static void describe(platform::Schema<MetronomCtrl>& s);

    void start() override;
    void update() override;

    int GetMetros() const { return static_cast<int>(metros); }
    // Whether the milestone animation is due at `m` whole metres.
    static bool isMilestone(long long m);

    Timer* timer = nullptr;
    ZuzuzeController* _zuzuzeCtrl = nullptr;

  private:
    platform::Text* metrsText = nullptr;

  public:
    float metros = 0.0f;

  private:
    platform::Animator* _animator = nullptr;
    long long shown_ = -1;
};
