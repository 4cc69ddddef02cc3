#pragma once
#include <algorithm>
#include <cmath>

namespace platform {

// a + (b - a) * t with t held to [0, 1].
inline float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// a moved towards b by at most maxDelta, never past b.
inline float moveTowards(float a, float b, float maxDelta) {
    if (std::abs(b - a) <= maxDelta) return b;
    return a + (b > a ? maxDelta : -maxDelta);
}

}  // namespace platform
