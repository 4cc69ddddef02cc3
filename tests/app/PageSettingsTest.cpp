/*
 * Feeds address query strings to app::pageSettings and checks the run options and the complaints
 * that come back. Each row of the table is one Case and runs as its own test: the query goes in,
 * the settings it accepts come out in the returned options, and its refusals gather in a vector
 * the test owns. The rows share only the constant default ad fill.
 */
#include "app/PageSettings.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* query;
    const char* scene;
    // Empty when the query gives no seed or a refused one, as with abc and -1;
    // 18446744073709551615, the largest 64-bit value, is still taken.
    std::optional<std::uint64_t> seed;
    bool autoplay;
    bool cheats;
    // Null stands for the default fill, so a row need not repeat its text.
    const char* adFill;
    int maxFps;
    // A count, not a flag: data-dir and width are both refused, which makes 2.
    std::size_t problems;
};

const std::string kDefaultFill = app::RunOptions{}.adFill;

class PageSettingsTest : public ::testing::TestWithParam<Case> {};

TEST_P(PageSettingsTest, ReadsTheAddressAsTheFlags) {
    const Case& c = GetParam();
    std::vector<std::string> problems;
    const app::RunOptions options = app::pageSettings(c.query, problems);
    EXPECT_EQ(options.scene, c.scene);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.autoplay, c.autoplay);
    EXPECT_EQ(options.cheats, c.cheats);
    // The null check comes first, as a std::string must not be built from a null pointer.
    EXPECT_EQ(options.adFill, c.adFill ? std::string(c.adFill) : kDefaultFill);
    EXPECT_EQ(options.maxFps, c.maxFps);
    // front() needs a non-empty vector, so the message asks before it quotes the first problem.
    EXPECT_EQ(problems.size(), c.problems) << (problems.empty() ? "" : problems.front());
}

// A bad setting is one problem and keeps its default; the settings beside it still hold.
INSTANTIATE_TEST_SUITE_P(
    Queries, PageSettingsTest,
    ::testing::Values(Case{"", "", std::nullopt, false, false, nullptr, 0, 0},
                      Case{"?scene=2&seed=7&autoplay&cheats&ad-fill=none&max-fps=30", "2", 7, true, true,
                           "none", 30, 0},
                      Case{"?scene=Ember%20Spire&seed=18446744073709551615", "Ember Spire",
                           18446744073709551615u, false, false, nullptr, 0, 0},
                      Case{"?autoplay=1&cheats=0", "", std::nullopt, true, false, nullptr, 0, 0},
                      Case{"?seed=abc&autoplay", "", std::nullopt, true, false, nullptr, 0, 1},
                      Case{"?seed=-1", "", std::nullopt, false, false, nullptr, 0, 1},
                      Case{"?max-fps=5&seed=3", "", 3, false, false, nullptr, 0, 1},
                      Case{"?ad-fill=everything", "", std::nullopt, false, false, nullptr, 0, 1},
                      Case{"?scene=", "", std::nullopt, false, false, nullptr, 0, 1},
                      Case{"?autoplay=maybe", "", std::nullopt, false, false, nullptr, 0, 1},
                      Case{"?data-dir=/etc&width=9", "", std::nullopt, false, false, nullptr, 0, 2},
                      Case{"?&&seed=4&", "", 4, false, false, nullptr, 0, 0}));

}  // namespace
