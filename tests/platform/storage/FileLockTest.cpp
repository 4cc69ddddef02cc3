/*
 * Checks that a file lock shuts out a second holder, whichever side holds it first, and that a
 * refusal comes with one exact message. LockHeldElsewhere plays the other process, and the
 * optional that FileLock::acquire returns holds the lock for as long as it is filled.
 */
#include "platform/storage/FileLock.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/LockHeldElsewhere.h"
#include "support/TempDir.h"

namespace {

using platform::storage::FileLock;
using platform::storage::FileSystem;

// In milliseconds; a refused acquire waits this long, and the number reappears in the expected
// message.
constexpr int kShortWait = 50;

TEST(FileLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::filesystem::path lockFile = dir / "Data.d.lock";
    test::LockHeldElsewhere other(lockFile);
    ASSERT_TRUE(other.holding());

    std::string error;
    EXPECT_FALSE(FileLock::acquire(lockFile, &error, FileSystem::posix(), kShortWait));
    EXPECT_EQ(error, "cannot lock " + lockFile.string() + ": another process has held it for 50 ms");

    other.release();
    error.clear();
    EXPECT_TRUE(FileLock::acquire(lockFile, &error, FileSystem::posix(), kShortWait)) << error;
}

TEST(FileLock, WhileThisProcessHoldsItAnotherIsRefused) {
    TempDir dir;
    const std::filesystem::path lockFile = dir / "Data.d.lock";
    std::string error;
    std::optional<FileLock> held = FileLock::acquire(lockFile, &error, FileSystem::posix(), kShortWait);
    ASSERT_TRUE(held) << error;
    // The temporary lives only for this statement, so its attempt is over before the lock is let
    // go below.
    EXPECT_FALSE(test::LockHeldElsewhere(lockFile).holding());
    held.reset();
    EXPECT_TRUE(test::LockHeldElsewhere(lockFile).holding()) << "the lock goes with its holder";
}

TEST(FileLock, ALockFileThatCannotBeOpenedIsNamedWithTheReason) {
    struct Case {
        const char* name;
        const char* lockFile;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"a folder in its place", "Data.d.lock",
         [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "Is a directory"},
        {"no folder for it", "gone/Data.d.lock", [](const std::filesystem::path&) {},
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path lockFile = dir / c.lockFile;
        // Sets up the obstacle before the attempt. The second case makes nothing, so the folder
        // "gone" is missing.
        c.make(lockFile);
        std::string error;
        EXPECT_FALSE(FileLock::acquire(lockFile, &error, FileSystem::posix(), kShortWait));
        EXPECT_EQ(error, "cannot open " + lockFile.string() + ": " + c.reason);
    }
}

}  // namespace
