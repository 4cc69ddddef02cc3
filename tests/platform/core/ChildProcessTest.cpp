// Programs the game starts: how each ends is told right, the words reach the program as they are, output
// is kept, dropped or left to the game's own, and an ended child is reaped.
#include "platform/core/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

using platform::ChildProcess;
using Output = ChildProcess::Output;

struct EndCase {
    const char* name;
    std::string script;  // for sh -c
    int status;
    bool exited;
    std::string output;
};

class ChildProcessEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ChildProcessEnds, TellsHowItEndedAndWhatItWrote) {
    const EndCase& c = GetParam();
    ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"sh", "-c", c.script}, Output::Capture));
    EXPECT_EQ(child.wait(), c.status);
    EXPECT_EQ(child.exitStatus(), c.status);
    EXPECT_EQ(child.exited(), c.exited);
    EXPECT_EQ(child.output(), c.output);
    EXPECT_FALSE(child.running());
}

INSTANTIATE_TEST_SUITE_P(
    ChildProcess, ChildProcessEnds,
    ::testing::Values(EndCase{"Success", "echo one", 0, true, "one\n"},
                      EndCase{"Failure", "echo no >&2; exit 3", 3, true, "no\n"},
                      // both streams in the order written
                      EndCase{"BothStreams", "echo a; echo b >&2; echo c", 0, true, "a\nb\nc\n"},
                      EndCase{"Signal", "kill -9 $$", 128 + 9, false, ""},
                      // more than a pipe holds before it is read
                      EndCase{"LongOutput",
                              "i=0; while [ $i -lt 20000 ]; do echo 0123456789; i=$((i+1)); done | wc -c", 0,
                              true, "220000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChildProcess, HandsItsWordsOverAsTheyAre) {
    const std::string word = "$(echo hi); echo gotcha > x | cat 'quoted' \"twice\"";
    ChildProcess child;
    ASSERT_TRUE(child.start("printf", {"printf", "%s|%s", word, ""}, Output::Capture));
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.output(), word + "|");
}

TEST(ChildProcess, DropsTheOutputItIsToldTo) {
    TempDir dir;
    const std::filesystem::path marker = dir.path() / "ran";
    ChildProcess child;
    ASSERT_TRUE(child.start(
        "/bin/sh", {"sh", "-c", "echo loud; echo loud >&2; touch \"$0\"", marker.string()}, Output::Discard));
    EXPECT_EQ(child.wait(), 0);
    EXPECT_TRUE(child.output().empty());
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(ChildProcess, AProgramThatCannotStartSaysSo) {
    for (const char* program : {"/nonexistent/soulrun-no-such-program", "soulrun-no-such-program-on-path"}) {
        ChildProcess child;
        EXPECT_FALSE(child.start(program, {"x"}, Output::Capture)) << program;
        EXPECT_FALSE(child.running());
        EXPECT_EQ(child.wait(), -1);
        EXPECT_EQ(child.exitStatus(), -1);
        EXPECT_FALSE(child.exited());
    }
}

TEST(ChildProcess, RunsOnUntilItEndsThenIsReaped) {
    ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"sh", "-c", "sleep 0.2; exit 4"}));
    EXPECT_TRUE(child.running());
    EXPECT_EQ(child.exitStatus(), -1);
    // one at a time: a second start while it runs is refused
    EXPECT_FALSE(child.start("/bin/sh", {"sh", "-c", "exit 0"}));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (child.running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.exitStatus(), 4);
    EXPECT_TRUE(child.exited());
    // and once it ended, the same object starts the next
    ASSERT_TRUE(child.start("/bin/sh", {"sh", "-c", "exit 5"}));
    EXPECT_EQ(child.wait(), 5);
}

}  // namespace
