// Processes that share a data directory: two writers saving in turn while a third keeps starting writers
// and killing them in the middle of a save. Every read of "Data.d" must find one whole save.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "progression/SaveFile.h"
#include "support/TempDir.h"

namespace progression {
namespace {

constexpr int kRounds = 300;
constexpr int kKills = 60;
// Dividing the gold by the stride gives the writer back, provided that round stays below it:
// 2000017 / 1000000 is 2.
constexpr int kWriterStride = 1000000;  // writer n saves the gold values n * stride + round

// The writer's number is stored twice, in the gold and as levelNum, so a file mixed from two
// writers' saves can be recognised.
Data saveOf(int writer, int round) {
    Data data;
    data.currentGold = writer * kWriterStride + round;
    data.levelNum = writer;
    return data;
}

// Runs in a child: saves `rounds` times, then leaves with 0 only if every save succeeded.
[[noreturn]] void writeRounds(const std::filesystem::path& dir, int writer, int rounds) {
    SaveFile file(dir, {.sync = false});
    int failures = 0;
    for (int round = 0; round < rounds; ++round) failures += file.write(saveOf(writer, round)) ? 0 : 1;
    // _exit skips destructors and exit handlers, which in a forked child would otherwise act on
    // state copied from the parent, such as its temporary directory.
    _exit(failures == 0 ? 0 : 1);
}

[[noreturn]] void killWriters(const std::filesystem::path& dir) {
    std::mt19937 random(7);
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t victim = fork();
        // The round count is practically endless, so the victim ends by the signal and not by
        // finishing.
        if (victim == 0) writeRounds(dir, 3, 1 << 30);
        usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ::kill(victim, SIGKILL);
        // Collects the killed child before the next one starts, so just one victim runs at a time
        // and no zombies pile up.
        waitpid(victim, nullptr, 0);
    }
    _exit(0);
}

// With WNOHANG, waitpid returns 0 while the child still runs. Once it has ended, the call collects
// it and fills status, so callers stop asking after the first false.
bool running(pid_t child, int& status) {
    return waitpid(child, &status, WNOHANG) == 0;
}

TEST(SaveFileConcurrency, TwoWritersAndAKillerLeaveAWholeSaveAtEveryRead) {
    TempDir dir;
    // A whole save must exist before any child starts, or the first reads could find no file.
    ASSERT_TRUE(SaveFile(dir.path()).write(saveOf(0, 0)));

    // The children are forked one after another from the test process and never return from their
    // functions, so only the parent goes on to the next fork.
    const pid_t first = fork();
    if (first == 0) writeRounds(dir.path(), 1, kRounds);
    const pid_t second = fork();
    if (second == 0) writeRounds(dir.path(), 2, kRounds);
    const pid_t killer = fork();
    if (killer == 0) killWriters(dir.path());

    int reads = 0, bad = 0;
    int firstStatus = 0, secondStatus = 0, killerStatus = 0;
    bool firstRuns = true, secondRuns = true, killerRuns = true;
    std::string problem;
    while (firstRuns || secondRuns || killerRuns) {
        std::string error;
        std::optional<std::vector<std::uint8_t>> bytes =
            platform::storage::readFile(dir / SaveFile::fileName, &error);
        std::optional<Data> data = bytes ? decode(*bytes, &error) : std::nullopt;
        ++reads;
        // A file that decodes can still be wrong: gold from writer 1 beside level 2 gives 1
        // against 2 and counts as bad.
        if (!data || data->currentGold / kWriterStride != data->levelNum) {
            ++bad;
            if (problem.empty()) problem = data ? "a save no writer wrote" : error;
        }
        if (firstRuns) firstRuns = running(first, firstStatus);
        if (secondRuns) secondRuns = running(second, secondStatus);
        if (killerRuns) killerRuns = running(killer, killerStatus);
    }

    EXPECT_EQ(bad, 0) << "in " << reads << " reads, first: " << problem;
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0)
        << "a save of the first writer failed";
    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0)
        << "a save of the second writer failed";
    EXPECT_TRUE(WIFEXITED(killerStatus) && WEXITSTATUS(killerStatus) == 0);
    // Must come before the directory scan: SIGKILL leaves a victim no chance to remove its
    // temporary file, and loading is what clears such leftovers.
    EXPECT_TRUE(SaveFile(dir.path()).load());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << entry.path() << " was left by a killed writer and not cleared at the next load";
}

}  // namespace
}  // namespace progression
