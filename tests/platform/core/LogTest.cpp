/*
 * Checks the static log: a history limited to kHistory lines, a count of all lines written, and
 * writing without allocation. The fixture clears the log before and after each test because the
 * tests share it.
 */
#include "platform/core/Log.h"

#include <string>

#include <gtest/gtest.h>

#include "support/AllocationCount.h"

namespace {

using platform::Log;

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::clear(); }
    void TearDown() override { Log::clear(); }
};

TEST_F(LogTest, KeepsTheLatestLinesInOrderAndCountsAll) {
    const std::size_t written = Log::kHistory + 250;
    for (std::size_t i = 0; i < written; ++i) Log::info("line " + std::to_string(i));
    ASSERT_EQ(Log::lines().size(), Log::kHistory);
    EXPECT_EQ(Log::count(), written);
    EXPECT_EQ(Log::lines().front(), "line 250");
    EXPECT_EQ(Log::lines().back(), "line " + std::to_string(written - 1));
    for (std::size_t i = 1; i < Log::lines().size(); ++i)
        ASSERT_EQ(Log::lines()[i], "line " + std::to_string(250 + i)) << i;
}

TEST_F(LogTest, ClearEmptiesTheHistoryAndTheCount) {
    Log::info("before");
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(Log::count(), 0u);
    Log::info("after");
    EXPECT_EQ(Log::lines(), std::vector<std::string>{"after"});
}

// The game logs during play (the chain onto blocks 10 and 11, the world switch): a line, before and after
// the history is full, allocates nothing.
TEST_F(LogTest, WritingALineAllocatesNothingBeforeOrAfterTheHistoryFills) {
    // Built outside the measured part, since making this string may itself allocate. It is exactly
    // as long as the reserved storage, the longest line written here that must not allocate.
    const std::string line(Log::kLineCapacity, 'x');
    for (const std::size_t fill : {std::size_t{0}, Log::kHistory / 2, Log::kHistory + 3}) {
        Log::clear();
        for (std::size_t i = 0; i < fill; ++i) Log::info("LAST block is 10 or 11");
        // Taken after the filling, so that just the two lines below are measured.
        const std::size_t before = test::allocationCount();
        Log::info(line);
        Log::info("switch the world");
        EXPECT_EQ(test::allocationCount() - before, 0u) << "after " << fill << " lines";
        EXPECT_EQ(Log::lines().back(), "switch the world");
    }
}

TEST_F(LogTest, ALineLongerThanTheReservedStorageIsKeptWhole) {
    const std::string line(Log::kLineCapacity * 3, 'y');
    Log::info(line);
    EXPECT_EQ(Log::lines().back(), line);
}

}  // namespace
