/*
 * Runs SaveFile in a temporary folder and checks four things after a load or save: the bytes on
 * disk, the registry's static values, the log lines and the notice shown to the player. Saving
 * takes its data from the registry, loadData puts a file's data back there, and load returns the
 * data or nothing. Disk faults come from a FaultyFileSystem given to a second SaveFile on the same
 * folder, while the fixture's own `file` and putFile work without faults to set a case up and to
 * look at its outcome.
 */
#include "progression/SaveFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "platform/core/Log.h"
#include "platform/storage/FaultyFileSystem.h"
#include "progression/Registry.h"
#include "progression/SaveNotice.h"
#include "support/HexFixture.h"
#include "support/TempDir.h"

namespace progression {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Log;
using platform::storage::FaultyFileSystem;
using platform::storage::readFile;
using platform::storage::replaceFile;

// A file that cannot be read gives the same empty bytes as an empty one, so a match with bytes
// that are not empty also shows that the file is there.
Bytes readBack(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    return bytes ? *bytes : Bytes{};
}

// Read once and shared by reference; a caller that wants to alter the bytes takes a copy first. A
// fixture that cannot be opened throws and fails the test.
const Bytes& sampleFile() {
    static const Bytes bytes = readHexFixture("save/sample-Data.d.hex");
    return bytes;
}

// One letter changes and no length does, so the class name is the only thing wrong. Index 102 is
// the name's fourth letter, which puts its first at 99, just after the byte 98 that the load's
// error names.
Bytes otherClassFile() {
    Bytes bytes = sampleFile();
    bytes[102] = 'e';  // "Date"
    return bytes;
}

class SaveFileTest : public testing::Test {
  protected:
    // The registry and the log are static and outlive a test, so both start afresh here; several
    // tests count the log's lines from zero.
    void SetUp() override {
        resetRegistryToInitial();
        Log::clear();
    }
    void TearDown() override { resetRegistryToInitial(); }

    // A failed ASSERT leaves this helper only: the failure is recorded and the calling test runs
    // on.
    void putFile(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(replaceFile(dir / name, bytes)); }

    TempDir dir;
    // Must stay below `dir`: members are initialised in the order they are declared, and this one
    // needs the folder's path.
    SaveFile file{dir.path()};
};

TEST_F(SaveFileTest, FirstStartWritesTheInitialRecordAndLoadsItBack) {
    EXPECT_FALSE(file.exists());
    file.saveData();
    file.loadData();

    Bytes written = readBack(dir / "Data.d");
    EXPECT_EQ(written, encode(Data{}));
    // The size is pinned as a plain number too, since a change of format inside encode would alter
    // both sides of the comparison above.
    EXPECT_EQ(written.size(), 487u);
    // The first two lines come from saveData and the third from loadData, in that order.
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"BeforeSave FirstTime : True", "SAVE FirstTime True",
                                                      "LOAD FirstTime True"}));
    EXPECT_FALSE(platform::storage::fileExists(dir / "Data.d.tmp"));
}

TEST_F(SaveFileTest, ProgressSurvivesARestartButNotPendingRewardsOrLaterLevelFlags) {
    Gold_manager::currentGold = 320;
    Gold_manager::awardGold = 40;
    Gold_manager::revival = 2;
    Xp_manager::awardValue = 75;
    Xp_manager::levelNum = 3;
    Xp_manager::fillAmount = 0.4f;
    Xp_manager::firstTime = false;
    Xp_manager::ads = true;
    Xp_manager::records = {2.35f, 0.0f, 0.0f, 1.07f};
    // Nine flags go in, but only the first four come back: the later ones set to true here are
    // expected as false below.
    LevelComplete::boole = {true, true, false, true, true, true, false, false, true};
    ASSERT_TRUE(file.save());

    // Plays the restart. Without it the values set above would still be in memory, and a load that
    // did nothing would pass.
    resetRegistryToInitial();
    file.loadData();

    EXPECT_EQ(Gold_manager::currentGold, 320);
    EXPECT_EQ(Gold_manager::revival, 2);
    EXPECT_EQ(Xp_manager::levelNum, 3);
    EXPECT_EQ(Xp_manager::fillAmount, 0.4f);
    EXPECT_FALSE(Xp_manager::firstTime);
    EXPECT_TRUE(Xp_manager::ads);
    EXPECT_EQ(Xp_manager::records, (std::array<float, 4>{2.35f, 0.0f, 0.0f, 1.07f}));
    // The five flags left out of this list are false, as an array's missing initialisers are.
    EXPECT_EQ(LevelComplete::boole, (std::array<bool, 9>{true, true, false, true}));
    EXPECT_EQ(Gold_manager::awardGold, 0);
    EXPECT_EQ(Xp_manager::awardValue, 0);
    EXPECT_EQ(Log::lines().back(), "LOAD FirstTime False");
}

TEST_F(SaveFileTest, MissingFileLogsWhereItLookedAndKeepsTheRegistry) {
    Gold_manager::currentGold = 9;
    // With no file, loadData still writes its closing LOAD line, taken from the registry as it
    // stands.
    file.loadData();
    EXPECT_EQ(Gold_manager::currentGold, 9);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"Save file not found in " + (dir / "Data.d").string(),
                                                      "LOAD FirstTime True"}));
}

TEST_F(SaveFileTest, FileWithPendingRewardsLoadsWithoutThem) {
    putFile("Data.d", sampleFile());
    // Stands for rewards already pending in memory. The load neither replaces them with the file's
    // nor clears them, so the zeros in the restart test above come from its reset.
    Gold_manager::awardGold = 12;
    Xp_manager::awardValue = 34;
    file.loadData();
    EXPECT_EQ(Gold_manager::currentGold, 1234);
    EXPECT_EQ(Gold_manager::awardGold, 12);
    EXPECT_EQ(Xp_manager::awardValue, 34);
}

// A file that does not load is moved aside, so that the next save cannot overwrite it, and the player is
// told where it went; the registry keeps its values and the next save writes a good file.
TEST_F(SaveFileTest, AFileThatDoesNotLoadIsKeptAsideAndThePlayerTold) {
    // `failing` is none when the bytes themselves are at fault, and `damage` is the part of the
    // log line that gives the reason. The size case is one byte past the limit: (1 << 20) + 1 =
    // 1048577 against 1048576.
    struct Case {
        const char* name;
        Bytes bytes;
        FaultyFileSystem::Operation failing;
        const char* damage;
    } cases[] = {
        {"empty", {}, FaultyFileSystem::Operation::none, "file ends early at byte 0"},
        {"truncated", Bytes(sampleFile().begin(), sampleFile().begin() + 300),
         FaultyFileSystem::Operation::none, "length prefix running past the end"},
        {"another class", otherClassFile(), FaultyFileSystem::Operation::none,
         "expected the class \"Data\" at byte 98"},
        {"over 1 MiB", Bytes((1u << 20) + 1, 0), FaultyFileSystem::Operation::none,
         "larger than 1048576 bytes"},
        {"a failing read", sampleFile(), FaultyFileSystem::Operation::read, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRegistryToInitial();
        // The copy from the case before has to go, or this one would be kept under the next free
        // name, Data.d.bad.1, and the checks below would read the old bytes.
        std::filesystem::remove(dir / "Data.d.bad");
        putFile("Data.d", c.bytes);
        Log::clear();
        Gold_manager::currentGold = 9;
        FaultyFileSystem fs(c.failing, 0, EIO);
        SaveFile reading(dir.path(), {}, fs);
        // Starts as the opposite of what is expected, so that load must have set it. True is right
        // here because the damaged file has left its place and a save can destroy nothing.
        bool safeToReplace = false;

        EXPECT_EQ(reading.load(&safeToReplace), std::nullopt);

        EXPECT_TRUE(safeToReplace);
        EXPECT_EQ(Gold_manager::currentGold, 9);
        EXPECT_FALSE(file.exists());
        // The copy is whole even when the load could not use the content, as with the file over
        // the limit and the failing read.
        EXPECT_EQ(readBack(dir / "Data.d.bad"), c.bytes);
        ASSERT_EQ(Log::lines().size(), 1u);
        const std::string& line = Log::lines()[0];
        // rfind with position 0 can match at the start only, so this asks whether the line begins
        // with the text.
        EXPECT_EQ(line.rfind("Save file " + (dir / "Data.d").string() + " does not load (", 0), 0u) << line;
        EXPECT_NE(line.find(c.damage), std::string::npos) << line;
        EXPECT_NE(line.find("kept it as " + (dir / "Data.d.bad").string()), std::string::npos) << line;
        EXPECT_NE(SaveNotice::text().find((dir / "Data.d.bad").string()), std::string::npos)
            << SaveNotice::text();

        ASSERT_TRUE(file.save());
        EXPECT_EQ(file.load(), Data::fromRegistry());
    }
}

TEST_F(SaveFileTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    Bytes earlier = {1, 2, 3};
    putFile("Data.d.bad", earlier);
    putFile("Data.d", {4, 5, 6});
    EXPECT_EQ(file.load(), std::nullopt);
    EXPECT_EQ(readBack(dir / "Data.d.bad"), earlier);
    EXPECT_EQ(readBack(dir / "Data.d.bad.1"), (Bytes{4, 5, 6}));
}

// Saving never stops for want of a name: with every copy's name taken, the oldest copy makes way.
TEST_F(SaveFileTest, WithEveryCopyKeptTheOldestMakesWay) {
    // Gives the names in the order they are taken: 0 is Data.d.bad, 1 is Data.d.bad.1, and so on.
    const auto name = [](int i) {
        return i == 0 ? std::string("Data.d.bad") : "Data.d.bad." + std::to_string(i);
    };
    const auto now = std::filesystem::file_time_type::clock::now();
    // Each copy holds its own number as its single byte, which shows afterwards which one was
    // replaced. Number 4 is made 100 hours old and the rest one hour, so the choice has to go by
    // age and not by name.
    for (int i = 0; i < SaveFile::maxDamagedCopies; ++i) {
        putFile(name(i), {static_cast<std::uint8_t>(i)});
        std::filesystem::last_write_time(dir / name(i), now - std::chrono::hours(i == 4 ? 100 : 1));
    }
    putFile("Data.d", {99});
    EXPECT_EQ(file.load(), std::nullopt);
    EXPECT_EQ(readBack(dir / name(4)), Bytes{99});
    EXPECT_EQ(readBack(dir / name(3)), Bytes{3});
    EXPECT_TRUE(file.save());
    EXPECT_EQ(file.load(), Data::fromRegistry());
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldSaveAndTellsThePlayer) {
    using Operation = FaultyFileSystem::Operation;
    // `occurrence` counts from 0 among calls of the same operation, so {open, 1} lets the first
    // open through and fails the second.
    struct Case {
        Operation operation;
        int occurrence;
    } cases[] = {
        // The first open is of the lock file.
        {Operation::open, 0},  {Operation::open, 1},   {Operation::write, 0},
        {Operation::fsync, 0}, {Operation::rename, 0},
    };
    for (const Case& c : cases) {
        putFile("Data.d", sampleFile());
        Log::clear();
        SaveNotice::clear();
        FaultyFileSystem fs(c.operation, c.occurrence, ENOSPC);
        SaveFile failing(dir.path(), {}, fs);

        EXPECT_FALSE(failing.save());
        // Shows that the planned fault was reached; otherwise the save could have failed for some
        // other reason and the case would prove nothing.
        EXPECT_TRUE(fs.failed());
        EXPECT_EQ(readBack(dir / "Data.d"), sampleFile());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0].rfind("Save file not written: ", 0), 0u) << Log::lines()[0];
        EXPECT_NE(Log::lines()[0].find("No space left on device"), std::string::npos) << Log::lines()[0];
        EXPECT_NE(SaveNotice::text().find("could not be saved"), std::string::npos) << SaveNotice::text();
    }
}

// A FIFO would hang a reader, and a link or a directory is no file of ours to replace: each is left as it
// is, with a line, and the player is told.
TEST_F(SaveFileTest, AnEntryThatIsNotARegularFileIsLeftAloneAndReported) {
    // `kind` serves twice: as the word expected in the log line and as the name entryKind gives
    // the entry afterwards.
    struct Case {
        const char* kind;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"symbolic link",
         [this](const std::filesystem::path& p) {
             putFile("target", sampleFile());
             std::filesystem::create_symlink(dir / "target", p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // remove_all, because the entry may be a directory; given a link, it removes the link and
        // not what it points to.
        std::filesystem::remove_all(dir / "Data.d");
        c.make(dir / "Data.d");
        Log::clear();
        SaveNotice::clear();

        EXPECT_EQ(file.load(), std::nullopt);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find(std::string("is a ") + c.kind + ", not a regular file"),
                  std::string::npos)
            << Log::lines()[0];
        EXPECT_FALSE(SaveNotice::text().empty());

        // The save refuses as well and adds a line of its own; the second save below refuses again
        // but adds none.
        EXPECT_FALSE(file.save());
        ASSERT_EQ(Log::lines().size(), 2u);
        EXPECT_NE(Log::lines()[1].find("not a regular file"), std::string::npos) << Log::lines()[1];
        EXPECT_FALSE(file.save());
        EXPECT_EQ(Log::lines().size(), 2u) << "each line is written once per process, not at every save";
        EXPECT_EQ(platform::storage::entryKind(platform::storage::FileSystem::posix(), dir / "Data.d"),
                  c.kind);
        // Unlike a damaged regular file, such an entry is not moved aside.
        EXPECT_FALSE(platform::storage::fileExists(dir / "Data.d.bad"));
    }
    // A save that followed the link would have changed these bytes.
    EXPECT_EQ(readBack(dir / "target"), sampleFile());
}

// Each writer has a temporary file of its own: one left in the way, even a link or a directory, changes
// nothing, and those left by writers that died (of the save, the awards, the preferences) are cleared when
// the file is next read.
TEST_F(SaveFileTest, TemporaryFilesInTheWayAreNeitherFollowedNorAnObstacle) {
    putFile("target", sampleFile());
    std::filesystem::create_symlink(dir / "target", dir / "Data.d.tmp");
    std::filesystem::create_directory(dir / "Data.d.tmp.1");
    const char* leftByKilledWriters[] = {"Data.d.tmp.99999.0", "Awards.json.tmp.99999.0",
                                         "prefs.json.tmp.99999.3"};
    for (const char* name : leftByKilledWriters) putFile(name, Bytes(100, 0xEE));
    Gold_manager::currentGold = 77;
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readBack(dir / "target"), sampleFile());
    // This load is also what clears the leftovers, so it has to come before the loop that looks
    // for them.
    EXPECT_EQ(file.load(), Data::fromRegistry());
    for (const char* name : leftByKilledWriters)
        EXPECT_FALSE(platform::storage::fileExists(dir / name)) << name;
    // The clearing spares this name, which lacks the two numbers that the leftovers end in.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "Data.d.tmp"));
}

TEST_F(SaveFileTest, SavingMakesAMissingDataDirectory) {
    // Two levels are missing, so the save has to make the parent as well. The registry is
    // untouched since SetUp, hence the bytes of a default Data.
    SaveFile nested(dir / "deep" / "soulrun");
    ASSERT_TRUE(nested.save());
    EXPECT_EQ(readBack(dir / "deep" / "soulrun" / "Data.d"), encode(Data{}));
}

}  // namespace
}  // namespace progression
