#include "progression/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/core/Log.h"
#include "platform/storage/FaultyFileSystem.h"
#include "progression/Registry.h"
#include "support/HexFixture.h"
#include "support/TempDir.h"

namespace progression {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Log;
using platform::storage::FaultyFileSystem;
using platform::storage::readFile;
using platform::storage::replaceFile;

Bytes readBack(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    return bytes ? *bytes : Bytes{};
}

const Bytes& sampleFile() {
    static const Bytes bytes = readHexFixture("save/sample-Data.d.hex");
    return bytes;
}

Bytes otherClassFile() {
    Bytes bytes = sampleFile();
    bytes[102] = 'e';  // "Date"
    return bytes;
}

class SaveFileTest : public testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        Log::clear();
    }
    void TearDown() override { resetRegistryToInitial(); }

    void putFile(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(replaceFile(dir / name, bytes)); }

    TempDir dir;
    SaveFile file{dir.path()};
};

TEST_F(SaveFileTest, FirstStartWritesTheInitialRecordAndLoadsItBack) {
    EXPECT_FALSE(file.exists());
    file.saveData();
    file.loadData();

    Bytes written = readBack(dir / "Data.d");
    EXPECT_EQ(written, encode(Data{}));
    EXPECT_EQ(written.size(), 487u);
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
    LevelComplete::boole = {true, true, false, true, true, true, false, false, true};
    ASSERT_TRUE(file.save());

    resetRegistryToInitial();
    file.loadData();

    EXPECT_EQ(Gold_manager::currentGold, 320);
    EXPECT_EQ(Gold_manager::revival, 2);
    EXPECT_EQ(Xp_manager::levelNum, 3);
    EXPECT_EQ(Xp_manager::fillAmount, 0.4f);
    EXPECT_FALSE(Xp_manager::firstTime);
    EXPECT_TRUE(Xp_manager::ads);
    EXPECT_EQ(Xp_manager::records, (std::array<float, 4>{2.35f, 0.0f, 0.0f, 1.07f}));
    EXPECT_EQ(LevelComplete::boole, (std::array<bool, 9>{true, true, false, true}));
    EXPECT_EQ(Gold_manager::awardGold, 0);
    EXPECT_EQ(Xp_manager::awardValue, 0);
    EXPECT_EQ(Log::lines().back(), "LOAD FirstTime False");
}

TEST_F(SaveFileTest, MissingFileLogsWhereItLookedAndKeepsTheRegistry) {
    Gold_manager::currentGold = 9;
    file.loadData();
    EXPECT_EQ(Gold_manager::currentGold, 9);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"Save file not found in " + (dir / "Data.d").string(),
                                                      "LOAD FirstTime True"}));
}

TEST_F(SaveFileTest, FileWithPendingRewardsLoadsWithoutThem) {
    putFile("Data.d", sampleFile());
    Gold_manager::awardGold = 12;
    Xp_manager::awardValue = 34;
    file.loadData();
    EXPECT_EQ(Gold_manager::currentGold, 1234);
    EXPECT_EQ(Gold_manager::awardGold, 12);
    EXPECT_EQ(Xp_manager::awardValue, 34);
}

TEST_F(SaveFileTest, UnreadableFilesAreIgnoredLikeAMissingOneButSilently) {
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated", Bytes(sampleFile().begin(), sampleFile().begin() + 300)},
        {"another class", otherClassFile()},
    };
    for (const Case& c : cases) {
        resetRegistryToInitial();
        Log::clear();
        putFile("Data.d", c.bytes);
        Gold_manager::currentGold = 9;
        file.loadData();
        EXPECT_EQ(Gold_manager::currentGold, 9) << c.name;
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"LOAD FirstTime True"}) << c.name;
        EXPECT_EQ(readBack(dir / "Data.d"), c.bytes) << c.name;
    }
}

TEST_F(SaveFileTest, SavingOverAnUnreadableFileKeepsACopyFirst) {
    Bytes damaged = otherClassFile();
    putFile("Data.d", damaged);
    Gold_manager::currentGold = 5;

    ASSERT_TRUE(file.save());

    EXPECT_EQ(readBack(dir / "Data.d.bad"), damaged);
    EXPECT_EQ(file.load(), Data::fromRegistry());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0],
              "Save file " + (dir / "Data.d").string() +
                  " does not load (expected the class \"Data\" at byte 98); kept a copy in " +
                  (dir / "Data.d.bad").string());

    ASSERT_TRUE(file.save());
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(readBack(dir / "Data.d.bad"), damaged);
}

TEST_F(SaveFileTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    Bytes earlier = {1, 2, 3};
    putFile("Data.d.bad", earlier);
    putFile("Data.d", {4, 5, 6});
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readBack(dir / "Data.d.bad"), earlier);
    EXPECT_EQ(readBack(dir / "Data.d.bad.1"), (Bytes{4, 5, 6}));

    putFile("Data.d", earlier);
    ASSERT_TRUE(file.save());
    EXPECT_FALSE(platform::storage::fileExists(dir / "Data.d.bad.2"));
}

TEST_F(SaveFileTest, WhenNoCopyCanBeKeptTheDamagedFileStays) {
    for (int i = 0; i < SaveFile::maxDamagedCopies; ++i)
        putFile(i == 0 ? "Data.d.bad" : "Data.d.bad." + std::to_string(i), {static_cast<std::uint8_t>(i)});
    putFile("Data.d", {99});
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readBack(dir / "Data.d"), Bytes{99});
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("so it is not overwritten"), std::string::npos) << Log::lines()[0];
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldSaveAndLogsOneLine) {
    using Operation = FaultyFileSystem::Operation;
    struct Case {
        Operation operation;
        int occurrence;
    } cases[] = {
        // The first open and read are of the old file, to check that it loads.
        {Operation::open, 1},
        {Operation::write, 0},
        {Operation::fsync, 0},
        {Operation::rename, 0},
    };
    for (const Case& c : cases) {
        putFile("Data.d", sampleFile());
        Log::clear();
        FaultyFileSystem fs(c.operation, c.occurrence, ENOSPC);
        SaveFile failing(dir.path(), {}, fs);

        EXPECT_FALSE(failing.save());
        EXPECT_TRUE(fs.failed());
        EXPECT_EQ(readBack(dir / "Data.d"), sampleFile());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0].rfind("Save file not written: ", 0), 0u) << Log::lines()[0];
        EXPECT_NE(Log::lines()[0].find("No space left on device"), std::string::npos) << Log::lines()[0];
    }
}

TEST_F(SaveFileTest, AnOldFileThatCannotBeReadIsNotOverwritten) {
    putFile("Data.d", sampleFile());
    FaultyFileSystem fs(FaultyFileSystem::Operation::read, 0, EIO);
    SaveFile failing(dir.path(), {}, fs);
    EXPECT_FALSE(failing.save());
    EXPECT_EQ(readBack(dir / "Data.d"), sampleFile());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("Input/output error"), std::string::npos) << Log::lines()[0];
}

TEST_F(SaveFileTest, SavingMakesAMissingDataDirectory) {
    SaveFile nested(dir / "deep" / "soulrun");
    ASSERT_TRUE(nested.save());
    EXPECT_EQ(readBack(dir / "deep" / "soulrun" / "Data.d"), encode(Data{}));
}

}  // namespace
}  // namespace progression
