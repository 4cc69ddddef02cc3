/*
 * Feeds the clock 5000 jittery frame times per rate and checks that each step is a whole number of
 * milliseconds while the summed steps stay close to the summed measurements.
 */
#include "app/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace app {
namespace {

struct ClockCase {
    const char* name;
    double hz;
    double jitter;
};

class FrameClockAt : public testing::TestWithParam<ClockCase> {};

TEST_P(FrameClockAt, GivesWholeMillisecondsAndKeepsToTheWallClock) {
    FrameClock clock;
    double wall = 0.0;
    long gameMs = 0;
    for (int i = 0; i < 5000; ++i) {
        // The remainder runs through 0 to 12, so the offset is a repeatable spread from -jitter to
        // +jitter: at 60 Hz, 16.67 ms give or take 0.8 ms.
        const double measured = 1.0 / GetParam().hz + ((i * 7919) % 13 - 6) * GetParam().jitter / 6.0;
        const float step = clock.step(measured);
        wall += measured;
        const long ms = std::lround(step * 1000.0);
        gameMs += ms;
        ASSERT_EQ(static_cast<float>(ms) / 1000.0f, step) << i;
        // Game time may trail the wall by less than one millisecond and never leads it; 1e-9
        // absorbs rounding.
        ASSERT_LT(wall - gameMs / 1000.0, 0.001 + 1e-9) << i;
        ASSERT_GE(wall - gameMs / 1000.0, -1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FrameClockAt,
                         testing::Values(ClockCase{"Vsync60", 60, 0.0008}, ClockCase{"Vsync144", 144, 0.0003},
                                         ClockCase{"Slow24", 24, 0.01},
                                         ClockCase{"Uncapped900", 900, 0.0004}),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace app
