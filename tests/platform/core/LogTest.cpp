/*
 * Exercises the log's three duties: keeping the latest lines, counting what was written and
 * echoing to a stream by level. The log's state is static and so shared by all the tests, which is
 * why the fixture clears it around each one and puts the echo level and stream back. Echo is
 * checked by pointing that stream at a temporary file and reading it again.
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
    // The stream goes back to stderr before the file is closed, so the log does not keep a closed
    // FILE. written_ stays null in tests that skip catchEcho().
    void TearDown() override {
        Log::clear();
        Log::echoFrom = platform::LogLevel::warning;
        Log::stream = stderr;
        if (written_) std::fclose(written_);
    }

    // What the log writes from now on, read back by echoed().
    void catchEcho() {
        written_ = std::tmpfile();
        Log::stream = written_;
    }
    // Returns the whole file from its start, not just what is new. The flush is needed because C
    // allows no direct switch from writing to reading on one stream.
    std::string echoed() {
        std::fflush(written_);
        std::rewind(written_);
        std::string text;
        // c is an int so that a byte 0xff is told apart from EOF.
        for (int c; (c = std::fgetc(written_)) != EOF;) text += static_cast<char>(c);
        std::fseek(written_, 0, SEEK_END);  // the next lines are written after these
        return text;
    }

  private:
    std::FILE* written_ = nullptr;
};

TEST_F(LogTest, KeepsTheLatestLinesInOrderAndCountsAll) {
    const std::size_t written = Log::kHistory + 250;
    for (std::size_t i = 0; i < written; ++i) Log::info("line " + std::to_string(i));
    ASSERT_EQ(Log::lines().size(), Log::kHistory);
    // The count includes the lines already dropped, unlike lines().size().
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
    // Built before the allocations are counted, so its own storage does not show in the
    // difference.
    const std::string line(Log::kLineCapacity, 'x');
    // Empty, half full, and three lines past full, when old lines are already being replaced.
    for (const std::size_t fill : {std::size_t{0}, Log::kHistory / 2, Log::kHistory + 3}) {
        Log::clear();
        for (std::size_t i = 0; i < fill; ++i) Log::info("LAST block is 10 or 11");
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

// What reaches stderr at each level SOULRUN_LOG names: the kept lines are the game's info lines whatever the
// level, and a warning is told once however often it is written.
TEST_F(LogTest, EachLevelEchoesItsLinesAndTheOnesAbove) {
    struct Case {
        const char* level;
        const char* echoed;
    } cases[] = {
        {"warning", "soulrun: warned at warning\n"},
        {"info", "soulrun: a game line\nsoulrun: warned at info\n"},
        {"debug", "soulrun: a game line\nsoulrun: a detail\nsoulrun: warned at debug\n"},
    };
    catchEcho();
    // Where the current case's text starts in the file. The first case writes 27 bytes, so the
    // second compares from offset 27.
    std::size_t seen = 0;
    for (const Case& c : cases) {
        Log::clear();
        const auto level = Log::levelNamed(c.level);
        ASSERT_TRUE(level) << c.level;
        Log::echoFrom = *level;
        // The level is part of the text, so the rule that tells a repeated warning once cannot
        // swallow it in a later case.
        const std::string warning = std::string("warned at ") + c.level;
        Log::info("a game line");
        Log::debug("a detail");
        Log::warning(warning);
        Log::warning(warning);
        const std::string all = echoed();
        EXPECT_EQ(all.substr(seen), c.echoed) << c.level;
        seen = all.size();
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"a game line"}) << c.level;
    }
}

TEST_F(LogTest, LevelsAreNamedAsSoulrunLogSpellsThem) {
    EXPECT_EQ(Log::levelNamed("debug"), platform::LogLevel::debug);
    EXPECT_EQ(Log::levelNamed("info"), platform::LogLevel::info);
    EXPECT_EQ(Log::levelNamed("warning"), platform::LogLevel::warning);
    // Spelling is matched exactly: capitals and short forms give an empty result.
    for (const char* other : {"", "DEBUG", "verbose", "warn"}) EXPECT_FALSE(Log::levelNamed(other)) << other;
}

}  // namespace
