/*
 * Checks that a file is replaced whole or not at all, that reading has limits, and that the data
 * and state folders are found. replaceFile writes a temporary file beside the target and renames
 * it into place, so the tests look for the old or the new bytes afterwards and for leftover
 * temporary names. FaultyFileSystem makes one chosen call fail, while the files themselves are
 * real ones in a TempDir. The chosen data folder is state of the whole process, so a test that
 * sets it also resets it.
 */
#include "platform/storage/FileStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "platform/storage/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace platform::storage {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Operation = FaultyFileSystem::Operation;

const Bytes oldBytes = {'o', 'l', 'd', ' ', 's', 'a', 'v', 'e', ' ', 'f', 'i', 'l', 'e'};
const Bytes newBytes = {'n', 'e', 'w'};

// A file that cannot be read comes back as empty bytes, which equal none of the contents the tests
// compare with, so a failed read fails the comparison.
Bytes readBack(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    return bytes ? *bytes : Bytes{};
}

// The names in `dir` that begin with "Data.d.tmp".
std::vector<std::string> temporaries(const TempDir& dir) {
    // The names come in directory order, which is not fixed. That does no harm here, since the
    // tests expect one name at most.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("Data.d.tmp", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(FileStoreTest, ReplaceFileWritesExactlyTheBytesAndLeavesNoTemporaryFile) {
    TempDir dir;
    auto path = dir / "Data.d";
    // Nothing is at the path yet, so this also covers making a new file; the second call below
    // covers the replacement.
    ASSERT_TRUE(replaceFile(path, oldBytes));
    EXPECT_EQ(readBack(path), oldBytes);

    FileResult result = replaceFile(path, newBytes);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readBack(path), newBytes);
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
}

// Each writer makes a temporary file of its own, so what another left (a file, a link, a directory) is
// neither written through nor in the way.
TEST(FileStoreTest, ReplaceFileLeavesWhatLiesAtATemporaryNameAlone) {
    TempDir dir;
    auto path = dir / "Data.d";
    ASSERT_TRUE(replaceFile(dir / "target", oldBytes));
    // Writing through this link would change "target", so its bytes are checked after the
    // replacement.
    std::filesystem::create_symlink(dir / "target", dir / "Data.d.tmp");
    ASSERT_TRUE(replaceFile(path, newBytes));
    EXPECT_EQ(readBack(path), newBytes);
    EXPECT_EQ(readBack(dir / "target"), oldBytes);
    std::filesystem::remove(dir / "Data.d.tmp");
    std::filesystem::create_directory(dir / "Data.d.tmp");
    // The file holds the new bytes by now, so writing the old ones again shows that this
    // replacement really took place.
    ASSERT_TRUE(replaceFile(path, oldBytes));
    EXPECT_EQ(readBack(path), oldBytes);
    // The one name left is the directory made above; the temporary files of both replacements are
    // gone.
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{"Data.d.tmp"});
}

TEST(FileStoreTest, ReplaceFileRefusesToReplaceWhatIsNotARegularFile) {
    TempDir dir;
    auto path = dir / "Data.d";
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    FileResult result = replaceFile(path, newBytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cannot replace " + path.string() + ": it is a FIFO, not a regular file");
    // A rename would put a regular file in place of the FIFO without complaint, so the kind has to
    // be checked before it. Finding the FIFO still there shows that it was.
    EXPECT_EQ(entryKind(FileSystem::posix(), path), "FIFO");
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
}

// A FIFO would block the reader until a writer came, and /dev/zero never ends.
TEST(FileStoreTest, ReadFileRefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    struct Case {
        std::filesystem::path path;
        const char* kind;
    } cases[] = {{dir / "fifo", "FIFO"}, {"/dev/zero", "device"}, {dir.path(), "directory"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readFile(c.path, &error));
        EXPECT_EQ(error, "cannot read " + c.path.string() + ": it is a " + c.kind + ", not a regular file");
    }
}

TEST(FileStoreTest, ReplaceFileWithoutSyncStillReplaces) {
    TempDir dir;
    auto path = dir / "Data.d";
    ASSERT_TRUE(replaceFile(path, oldBytes));
    ASSERT_TRUE(replaceFile(path, newBytes, {.sync = false}));
    // Only what a reader sees can be checked here; the lasting of the data through a crash, which
    // syncing is for, cannot.
    EXPECT_EQ(readBack(path), newBytes);
}

TEST(FileStoreTest, ReplaceFileInAMissingDirectoryNamesThePath) {
    TempDir dir;
    auto path = dir / "missing" / "Data.d";
    FileResult result = replaceFile(path, newBytes);
    EXPECT_FALSE(result.ok);
    // The temporary name goes on after "Data.d.tmp." with a part that the test cannot know, so the
    // message is compared only up to there.
    EXPECT_NE(result.error.find("cannot create " + (dir / "missing" / "Data.d.tmp.").string()),
              std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
}

struct FailureCase {
    const char* name;
    Operation operation;
    // Counts calls of the same operation from zero: open 0 is the temporary file, open 1 the
    // directory.
    int occurrence;
    bool replaced;  // the failure comes after the rename
    const char* message;
};

class ReplaceFileFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ReplaceFileFailureTest, KeepsTheOldFileUntilTheRenameAndReportsOneLine) {
    const FailureCase& c = GetParam();
    TempDir dir;
    auto path = dir / "Data.d";
    ASSERT_TRUE(replaceFile(path, oldBytes));

    // ENOSPC is used at every stage, so finding its text in the message shows that the error
    // number of the failing call was kept and not overwritten by the cleaning up.
    FaultyFileSystem fs(c.operation, c.occurrence, ENOSPC);
    FileResult result = replaceFile(path, newBytes, {}, fs);

    // Without this check, a case whose operation was never reached would give a misleading result
    // further down.
    ASSERT_TRUE(fs.failed());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(dir.path().string()), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
    // After the rename the new bytes are in place even though ok is false. A caller must therefore
    // not take a failed result to mean that the old content is still there.
    EXPECT_EQ(readBack(path), c.replaced ? newBytes : oldBytes);
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
}

// The cases follow the order of the steps: open, write, sync and close the temporary file, rename
// it, then open and sync the directory. Syncing the file before the rename keeps the new name from
// pointing at unwritten data after a crash; syncing the directory makes the rename itself last.
INSTANTIATE_TEST_SUITE_P(EachStage, ReplaceFileFailureTest,
                         testing::Values(FailureCase{"open", Operation::open, 0, false, "cannot create"},
                                         FailureCase{"write", Operation::write, 0, false, "cannot write"},
                                         FailureCase{"fsync", Operation::fsync, 0, false, "cannot sync"},
                                         FailureCase{"close", Operation::close, 0, false, "cannot close"},
                                         FailureCase{"rename", Operation::rename, 0, false, "cannot rename"},
                                         FailureCase{"directoryOpen", Operation::open, 1, true,
                                                     "was replaced, but cannot open directory"},
                                         FailureCase{"directoryFsync", Operation::fsync, 1, true,
                                                     "was replaced, but cannot sync directory"}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FileStoreTest, ReadFileOfAMissingFileSaysWhichAndWhy) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(readFile(dir / "Data.d", &error));
    EXPECT_EQ(error, "cannot open " + (dir / "Data.d").string() + ": No such file or directory");
}

TEST(FileStoreTest, ReadFileReadsLargeFilesWhole) {
    TempDir dir;
    Bytes big(100000);
    // The cast keeps the low eight bits: i = 37 gives 259, stored as 3. The pattern repeats only
    // after 256 bytes, so bytes that are lost or shifted by less than that show up. The size is no
    // multiple of 4096, which leaves a partial block at the end.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(replaceFile(dir / "big", big, {.sync = false}));
    EXPECT_EQ(readBack(dir / "big"), big);
}

TEST(FileStoreTest, ReadFileRefusesAFileOverTheLimit) {
    TempDir dir;
    ASSERT_TRUE(replaceFile(dir / "big", Bytes(5000), {.sync = false}));
    std::string error;
    // The limit is inclusive: 5000 bytes are refused at 4999 and accepted at 5000.
    EXPECT_FALSE(readFile(dir / "big", &error, 4999));
    EXPECT_NE(error.find("larger than 4999 bytes"), std::string::npos) << error;
    EXPECT_TRUE(readFile(dir / "big", &error, 5000));
}

TEST(FileStoreTest, ReadFileReportsAFailingRead) {
    TempDir dir;
    ASSERT_TRUE(replaceFile(dir / "Data.d", oldBytes));
    // The file opens normally and the first read fails, so the error has to come from reading and
    // not from opening.
    FaultyFileSystem fs(Operation::read, 0, EIO);
    std::string error;
    EXPECT_FALSE(readFile(dir / "Data.d", &error, defaultReadLimit, fs));
    EXPECT_EQ(error, "cannot read " + (dir / "Data.d").string() + ": Input/output error");
}

// Only an absolute path in the variable counts. Unset, empty and relative values all fall back to
// the folder under the home directory.
TEST(FileStoreTest, DefaultDataDirectoryFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg/data", "/home/ana", "/xdg/data/soulrun"},
        {nullptr, "/home/ana", "/home/ana/.local/share/soulrun"},
        {"", "/home/ana", "/home/ana/.local/share/soulrun"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/soulrun"},
    };
    for (const Case& c : cases) {
        // Both values are passed in as arguments, so the cases can be tried without changing the
        // environment of the test process.
        EXPECT_EQ(defaultDataDirectory(c.xdgDataHome, c.home), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

// Recordings are state, not progress: they go under XDG_STATE_HOME, or with the rest into a chosen data
// folder.
TEST(FileStoreTest, StateDirectoryFollowsTheXdgRulesOrTheChosenDataFolder) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg/state", "/home/ana", "/xdg/state/soulrun"},
        {nullptr, "/home/ana", "/home/ana/.local/state/soulrun"},
        {"", "/home/ana", "/home/ana/.local/state/soulrun"},
        {"relative/state", "/home/ana", "/home/ana/.local/state/soulrun"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultStateDirectory(c.xdgStateHome, c.home), std::filesystem::path(c.expected))
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
    // A chosen folder takes the recordings as well, so state and data then share one place.
    setDataDirectory("/chosen/dir");
    EXPECT_EQ(stateDirectory(), std::filesystem::path("/chosen/dir"));
    // An empty path takes the choice back. Left out, later tests in the same process would still
    // see "/chosen/dir".
    setDataDirectory({});
    EXPECT_NE(stateDirectory(), dataDirectory());
}

TEST(FileStoreTest, DataDirectoryIsTheChosenOneUntilReset) {
    setDataDirectory("/chosen/dir");
    EXPECT_EQ(dataDirectory(), std::filesystem::path("/chosen/dir"));
    setDataDirectory({});
    EXPECT_EQ(dataDirectory(), defaultDataDirectory());
}

TEST(FileStoreTest, CreateDirectoriesMakesTheWholePath) {
    TempDir dir;
    auto nested = dir / "a" / "b" / "soulrun";
    EXPECT_TRUE(createDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // The folder exists by now, and asking for it again must succeed, so callers need not check
    // first.
    EXPECT_TRUE(createDirectories(nested));
    ASSERT_TRUE(replaceFile(dir / "file", oldBytes, {.sync = false}));
    // "file" is a regular file, so no folder can be made beneath it.
    FileResult result = createDirectories(dir / "file" / "sub");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot create directory"), std::string::npos) << result.error;
}

// The data folder and its parents are the player's alone; a folder that was there keeps its mode.
TEST(FileStoreTest, CreateDirectoriesMakesEachNewFolderThePlayersAlone) {
    TempDir dir;
    std::filesystem::create_directory(dir / "shared");
    ::chmod((dir / "shared").c_str(), 0755);
    // A umask of 0022 would let ordinary new folders come out as 0755, so the 0700 expected below
    // has to be asked for by createDirectories itself. The umask belongs to the whole process, so
    // the earlier one is kept and put back.
    const mode_t umaskBefore = ::umask(0022);
    EXPECT_TRUE(createDirectories(dir / "shared" / "local" / "soulrun"));
    ::umask(umaskBefore);
    const auto mode = [](const std::filesystem::path& folder) {
        struct stat status {};
        ::stat(folder.c_str(), &status);
        // The mask keeps the permission bits and drops the file type that st_mode also carries.
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode(dir / "shared"), 0755u);
    EXPECT_EQ(mode(dir / "shared" / "local"), 0700u);
    EXPECT_EQ(mode(dir / "shared" / "local" / "soulrun"), 0700u);
}

}  // namespace
}  // namespace platform::storage
