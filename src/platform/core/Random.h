#pragma once
#include <cstdint>

namespace platform {

// The game's one random source: uniform integers [a, b), seedable for scripted runs and tests.
class Random {
  public:
    // The seed of a process that was given none.
    static constexpr std::uint64_t defaultSeed = 0x5eed;
    static void seed(std::uint64_t seed);
    // A uniform integer from min inclusive to max exclusive; min when max <= min.
    static int range(int min, int max);
    static float value();  // [0, 1)
};

}  // namespace platform
