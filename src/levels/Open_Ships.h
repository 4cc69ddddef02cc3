#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

// A spike trap: the first time the runner enters its volume the upper set springs up to `up`, the lower
// set down to `down`, or both when `upAndDown`; hiding the trap puts both back to `deffault` and re-arms it.
class Open_Ships : public platform::Component {
  public:
    static void describe(platform::Schema<Open_Ships>& s);

    void onTriggerEnter(platform::BoxCollider& other) override;
    void onDisable() override;

    platform::Transform* _go_up = nullptr;
    platform::Transform* _go_down = nullptr;
    float up = 0.0f;
    float deffault = 0.0f;
    float down = 0.0f;
    bool upAndDown = false;
    bool yetUse = false;

  private:
    void UpOrDown();
    void place(platform::Transform* set, float height, const char* name);
};
