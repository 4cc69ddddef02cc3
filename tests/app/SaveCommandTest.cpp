/*
 * Checks the commands that print and write a save file by calling runSaveShow and runSaveWrite
 * with string streams, then comparing exit status, output, error text and the bytes on disk. Tests
 * begin with a Data.d made from a hex fixture in a temporary directory. Printed listings are fed
 * back as assignments, so showing and writing are tested against each other as well as against
 * fixed text. The last test goes through the program's own command line instead.
 */
#include "app/SaveCommand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/storage/FileStore.h"
#include "progression/Data.h"
#include "support/HexFixture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace app {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace storage = platform::storage;

// The exact listing expected for the hex fixture. Names, order and number format are all compared,
// so a change to the fixture or to the save fields has to be matched here.
const char* const sampleListing =
    "currentGold=1234\n"
    "awardGold=55\n"
    "minutes=2\n"
    "seconds=35\n"
    "revival=3\n"
    "stamina=100\n"
    "awardValue=77\n"
    "Xp=987654\n"
    "levelNum=7\n"
    "inBetweenValue=250\n"
    "maxValue=1000\n"
    "fillAmount=0.25\n"
    "ArenaRecord=812\n"
    "ads=true\n"
    "firstPlay=false\n"
    "timesToShowAds=-2\n"
    "levelComplete1=true\n"
    "levelComplete2=false\n"
    "levelComplete3=true\n"
    "levelComplete4=false\n"
    "recrods1=2.35\n"
    "recrods2=1.5\n"
    "recrods3=0\n"
    "recrods4=10.05\n";

// getline drops the newline, so a listing line becomes a name=value assignment as write() takes
// it, and the final newline adds no empty entry.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An unreadable file comes back as empty bytes, so comparing it with real content fails the
// expectation instead of dereferencing an empty result.
Bytes readBack(const std::filesystem::path& path) {
    auto bytes = storage::readFile(path);
    return bytes ? *bytes : Bytes{};
}

class SaveCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // sample file.
        ASSERT_TRUE(storage::replaceFile(dir / "Data.d", readHexFixture("save/sample-Data.d.hex")));
    }
    void TearDown() override { storage::setDataDirectory({}); }

    int show(const SaveShowOptions& options) {
        // Both streams are emptied first, so expectations see the output of the latest command
        // alone.
        out.str("");
        err.str("");
        return runSaveShow(options, out, err);
    }
    int write(const std::filesystem::path& file, const std::vector<std::string>& assignments) {
        out.str("");
        err.str("");
        return runSaveWrite(file, assignments, out, err);
    }

    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveCommandTest, ShowPrintsEveryFieldInFileOrder) {
    SaveShowOptions byFile{.file = dir / "Data.d"};
    SaveShowOptions byDirectory{.dataDir = dir.path()};
    for (const SaveShowOptions& options : {byFile, byDirectory, SaveShowOptions{}}) {
        // Set again for each round, since the options without file or directory depend on it and
        // should not rely on what an earlier round left.
        storage::setDataDirectory(dir.path());
        EXPECT_EQ(show(options), 0);
        EXPECT_EQ(out.str(), sampleListing);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(SaveCommandTest, ShowRefusesWhatDoesNotLoadInOneLine) {
    Bytes damaged = readBack(dir / "Data.d");
    // Cutting one byte off a good file leaves everything before it valid, so loading fails at the
    // very end.
    damaged.pop_back();
    ASSERT_TRUE(storage::replaceFile(dir / "short.d", damaged));
    // All cases end with status 2 and a single line. The last one names the same good file in both
    // ways and is still refused, so the options are judged apart from the file's content.
    struct Case {
        SaveShowOptions options;
        int status;
        std::string error;
    } cases[] = {
        {{.file = dir / "none.d"},
         2,
         "soulrun: cannot open " + (dir / "none.d").string() + ": No such file or directory\n"},
        {{.file = dir / "short.d"},
         2,
         "soulrun: " + (dir / "short.d").string() + " is not a save file: file ends early at byte 486\n"},
        {{.dataDir = dir / "empty"},
         2,
         "soulrun: cannot open " + (dir / "empty" / "Data.d").string() + ": No such file or directory\n"},
        {{.dataDir = dir.path(), .file = dir / "Data.d"},
         2,
         "soulrun: give either --data-dir or a save file, not both\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(c.options), c.status) << c.error;
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(SaveCommandTest, WriteWithoutChangesMakesTheFirstStartFile) {
    EXPECT_EQ(write(dir / "new.d", {}), 0);
    // new.d did not exist before, so this also shows that writing can begin from default Data
    // without an older file.
    EXPECT_EQ(readBack(dir / "new.d"), progression::encode(Data{}));
    EXPECT_EQ(err.str(), "");
}

TEST_F(SaveCommandTest, WhatShowPrintsWritesTheSameFileBack) {
    ASSERT_EQ(show({.file = dir / "Data.d"}), 0);
    // The listing is split into lines before write() runs and empties out, so the text is still
    // there to pass on.
    EXPECT_EQ(write(dir / "copy.d", linesOf(out.str())), 0) << err.str();
    EXPECT_EQ(readBack(dir / "copy.d"), readBack(dir / "Data.d"));
}

TEST_F(SaveCommandTest, AwkwardFloatsReadBackBitForBit) {
    // These values lose something if printed or parsed carelessly: 0.1 has no exact binary form,
    // -0 differs from 0 in the sign bit alone, 1e-45 rounds to the smallest float and
    // 3.4028235e+38 is the largest finite one.
    const std::vector<std::string> values = {"fillAmount=0.1", "recrods1=-0", "recrods2=1e-45",
                                             "recrods3=3.4028235e+38", "recrods4=inf"};
    ASSERT_EQ(write(dir / "floats.d", values), 0) << err.str();
    ASSERT_EQ(show({.file = dir / "floats.d"}), 0);
    std::string listing = out.str();
    // The search runs on into the next field's name, so a longer form such as 0.10000000149 would
    // not match.
    EXPECT_NE(listing.find("fillAmount=0.1\nArenaRecord"), std::string::npos) << listing;
    EXPECT_NE(listing.find("recrods1=-0\n"), std::string::npos) << listing;
    ASSERT_EQ(write(dir / "again.d", linesOf(listing)), 0) << err.str();
    // Bytes are compared because float equality would take -0 and 0 as the same.
    EXPECT_EQ(readBack(dir / "again.d"), readBack(dir / "floats.d"));
}

TEST_F(SaveCommandTest, WriteRefusesUnknownNamesAndBadValuesWritingNothing) {
    Bytes before = readBack(dir / "Data.d");
    // The limits are those of the field types: 3000000000 is above 2147483647, and 1e40 is above
    // the float maximum of about 3.4e38. Trailing characters, an empty number and a capital in
    // True are refused too.
    struct Case {
        std::string assignment;
        std::string error;
    } cases[] = {
        {"gold=5",
         "soulrun: unknown save field 'gold' (the fields are currentGold, awardGold, minutes, seconds, "
         "revival, stamina, awardValue, Xp, levelNum, inBetweenValue, maxValue, fillAmount, ArenaRecord, "
         "ads, firstPlay, timesToShowAds, levelComplete1, levelComplete2, levelComplete3, levelComplete4, "
         "recrods1, recrods2, recrods3, recrods4); nothing written\n"},
        {"currentGold", "soulrun: expected name=value, got 'currentGold'; nothing written\n"},
        {"currentGold=12x",
         "soulrun: bad value for currentGold (a 32-bit integer): '12x'; nothing written\n"},
        {"currentGold=3000000000",
         "soulrun: bad value for currentGold (a 32-bit integer): '3000000000'; nothing written\n"},
        {"levelNum=", "soulrun: bad value for levelNum (a 32-bit integer): ''; nothing written\n"},
        {"ads=True", "soulrun: bad value for ads (true or false): 'True'; nothing written\n"},
        {"fillAmount=half", "soulrun: bad value for fillAmount (a number): 'half'; nothing written\n"},
        {"recrods1=1e40", "soulrun: bad value for recrods1 (a number): '1e40'; nothing written\n"},
    };
    for (const Case& c : cases) {
        // A valid assignment comes first. The file holds 1234 gold, so if assignments were saved
        // one by one, the 7 would show up in the byte comparison below.
        EXPECT_EQ(write(dir / "Data.d", {"currentGold=7", c.assignment}), 2) << c.assignment;
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(readBack(dir / "Data.d"), before) << c.assignment;
    }
}

TEST_F(SaveCommandTest, WriteIntoAMissingDirectoryFails) {
    // Status 1 sets a failed write apart from the 2 given for bad input. The message names the
    // lock file beside the target, as that is what cannot be opened.
    EXPECT_EQ(write(dir / "missing" / "Data.d", {"ads=true"}), 1);
    EXPECT_EQ(err.str(), "soulrun: cannot open " + (dir / "missing" / "Data.d.lock").string() +
                             ": No such file or directory\n");
}

// The data directory may be given before the command as well as after it.
TEST_F(SaveCommandTest, ProgramShowsTheSaveFileOfTheDataDirectoryGivenBeforeTheCommand) {
    for (const std::string& arguments : {"--data-dir " + dir.path().string() + " save show",
                                         "save show --data-dir " + dir.path().string()}) {
        SCOPED_TRACE(arguments);
        const test::ProgramResult r = test::runProgram(arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.output, sampleListing);
    }
}

}  // namespace
}  // namespace app
