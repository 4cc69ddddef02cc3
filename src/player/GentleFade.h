#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class Image;
}  // namespace platform

// A shade that comes up over the play at once (a death, the end of a run, the pause): with the player's
// "reduce motion" on it comes in gently instead, its alpha rising from 0 to its own over `seconds` of real
// time, or, when an animation fades it, that animation played at `animationSpeed`.
class GentleFade : public platform::Component {
  public:
    static void describe(platform::Schema<GentleFade>& s);

    void awake() override;
    void onEnable() override;
    void update() override;

    float seconds = 0.8f;
    float animationSpeed = 0.5f;

  private:
    platform::Image* image_ = nullptr;
    platform::Animator* animator_ = nullptr;
    float alpha_ = 0.0f;
    float elapsed_ = -1.0f;  // below 0: not fading
};
