/*
 * Cuts frame times to whole milliseconds: two frames of 16.7 ms give 0.016, then 0.017; negative
 * times count as zero.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace app {

float FrameClock::step(double measuredSeconds) {
    const double total = carry_ + std::max(0.0, measuredSeconds);
    const double ms = std::floor(total * 1000.0);
    carry_ = total - ms / 1000.0;
    return static_cast<float>(ms) / 1000.0f;
}

}  // namespace app
