/*
 * Draws integers and floats from one shared generator, made on first use with the default seed.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 generator{Random::defaultSeed};
    return generator;
}
}  // namespace

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine());
}

float Random::value() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    return dist(engine());
}

}  // namespace platform
