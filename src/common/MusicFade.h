#pragma once
#include <cmath>

#include "platform/core/Interpolate.h"

// The music's fades: each step of a fading routine moves the volume a fifth of the way between silence and
// full volume, so a fade takes four steps.
namespace MusicFade {

inline constexpr float kFullVolume = 0.8f;
inline constexpr float kStep = 0.2f;
// Four steps of 0.2 take 0.8 to 0 although 0.8 - 0.2 - 0.2 - 0.2 is a hair above 0.2 in floats.
inline constexpr float kSlack = 1e-5f;

// The volume one step later on the way to `target`.
inline float step(float volume, float target) {
    const float next = platform::moveTowards(volume, target, kStep);
    return std::abs(next - target) <= kSlack ? target : next;
}

}  // namespace MusicFade
