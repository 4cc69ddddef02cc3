/*
 * Checks the bounds of random draws and that a seed fixes their sequence; the generator is static,
 * so the tests seed it before drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

using platform::Random;

TEST(RandomTest, RangeDrawsFromMinInclusiveToMaxExclusive) {
    Random::seed(3);
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 5}, Case{-3, 2}, Case{7, 8}, Case{0, 27}}) {
        std::set<int> seen;
        // 2000 draws over at most 27 values leave next to no chance of missing one, and the fixed
        // seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << "every value comes up";
    }
    // An empty or reversed range gives min.
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(9, 2), 9);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    // Seeds again on each call, so two calls with one seed start from the same state.
    auto draws = [](std::uint64_t seed) {
        Random::seed(seed);
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::range(0, 1000));
        return v;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    Random::seed(7);
    const float f = Random::value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
}

}  // namespace
