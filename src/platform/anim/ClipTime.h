#pragma once
#include <cmath>

namespace platform {

// Where a looping state is in its clip: std::fmod(time, length), to the bit. A looping state's time keeps
// growing while it plays, and the library's fmod works through the quotient a bit at a time; the
// quotient taken in double precision instead is off by at most one, which is put right, and every step is
// exact, as fmod itself is: the float quotient is below 2^24, so its product with the length and the
// remainder fit in a double's 53 bits. Times it cannot take so (zero, negative, not finite, or 2^24
// lengths and more; a length not above zero or not finite) go to std::fmod.
inline float loopedTime(float time, float length) {
    if (!(time > 0.0f) || !(length > 0.0f) || !std::isfinite(length) || !(time < 16777216.0f * length))
        return std::fmod(time, length);
    const double t = time, l = length;
    const double quotient = std::floor(t / l);
    double rest = t - quotient * l;
    if (rest < 0.0) {
        rest += l;
    } else if (rest >= l) {
        rest -= l;
    }
    return static_cast<float>(rest);
}

}  // namespace platform
