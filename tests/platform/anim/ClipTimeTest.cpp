#include "platform/anim/ClipTime.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

// The same bits as std::fmod, so a looping clip plays exactly as it did: signs of zero and NaNs included.
void expectFmodBits(float time, float length) {
    const float expected = std::fmod(time, length);
    const float got = loopedTime(time, length);
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << time << " % " << length;
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
        << time << " % " << length << ": " << got << " instead of " << expected;
}

// A state's time as the animator adds it up, frame after frame for an hour, at the game's frame rates.
TEST(ClipTimeTest, AnHourOfFramesLandsWhereFmodPutsThem) {
    for (const float length : {0.44f, 0.12f, 0.15f, 0.3f, 0.8f, 1.0f, 1.2f, 3.7f, 0.001f, 7.0f})
        for (const float frame : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.017f}) {
            float time = 0.0f;
            for (int i = 0; i < static_cast<int>(3600.0f / frame); i += 7) {
                for (int k = 0; k < 7; ++k) time += frame;
                expectFmodBits(time, length);
                if (HasFailure()) return;
            }
        }
}

TEST(ClipTimeTest, EdgeCasesAreFmods) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float time, length;
    };
    for (const Case c :
         {Case{0.0f, 1.0f}, Case{-0.0f, 1.0f}, Case{-2.5f, 1.0f}, Case{1.0f, 1.0f}, Case{3.0f, 1.5f},
          Case{0.9999999f, 1.0f}, Case{1.0000001f, 1.0f}, Case{tiny, 1.0f}, Case{1.0f, tiny},
          Case{16777215.0f, 1.0f}, Case{16777216.0f, 1.0f}, Case{3.4e38f, 0.44f}, Case{5.0f, 0.0f},
          Case{5.0f, -2.0f}, Case{inf, 1.0f}, Case{5.0f, inf}, Case{nan, 1.0f}, Case{5.0f, nan}})
        expectFmodBits(c.time, c.length);
}

}  // namespace
}  // namespace platform
