/*
 * Checks that integer preferences survive on disk, fall back to defaults, and cope with damaged
 * files, unusable directories and a held lock. Prefs, the data directory and the log are
 * process-wide, so the fixture points storage at a temporary folder, reloads and clears the log
 * before each test, then undoes the first two. A test usually changes values through Prefs, calls
 * reload() to drop what is in memory, and reads again, so that the answer has to come from
 * prefs.json. Failures are judged by the number and wording of the log lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "support/LockHeldElsewhere.h"
#include "support/TempDir.h"

namespace {

using platform::Prefs;

// Binary mode keeps line ends as stored, so "{}\n" can be compared byte for byte. A file that
// cannot be opened reads as an empty string.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text can be read by the next
// one. It replaces an old file but does not create the parent directory.
void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
  protected:
    // The directory comes before the reload, so that nothing read from an earlier directory stays
    // in memory.
    void SetUp() override {
        platform::storage::setDataDirectory(dir.path() / "data");
        Prefs::reload();
        platform::Log::clear();
    }
    void TearDown() override {
        platform::storage::setDataDirectory({});
        Prefs::reload();
    }
    std::filesystem::path prefsFile() const { return dir.path() / "data" / "prefs.json"; }

    TempDir dir;
};

TEST_F(PrefsTest, IntegersByKeyWithDefaults) {
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 0);
    // The default is only returned, not stored: hasKey() is still false afterwards.
    EXPECT_EQ(Prefs::getInt("result_gdpr", 5), 5);
    EXPECT_FALSE(Prefs::hasKey("result_gdpr"));
    Prefs::setInt("result_gdpr", 1);
    Prefs::setInt("result_gdpr_sdk", 0);
    EXPECT_EQ(Prefs::getInt("result_gdpr", 5), 1);
    EXPECT_TRUE(Prefs::hasKey("result_gdpr_sdk"));
    // A stored 0 counts as a value, so the default 7 must not replace it.
    EXPECT_EQ(Prefs::getInt("result_gdpr_sdk", 7), 0);
    Prefs::deleteKey("result_gdpr_sdk");
    Prefs::deleteKey("never-there");
    EXPECT_FALSE(Prefs::hasKey("result_gdpr_sdk"));
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(PrefsTest, ChangesAreOnDiskAndReadBackAfterARestart) {
    Prefs::setInt("result_gdpr", 1);
    Prefs::setInt("volume", -3);
    ASSERT_TRUE(platform::storage::fileExists(prefsFile()));
    EXPECT_FALSE(platform::storage::fileExists(dir.path() / "data" / "prefs.json.tmp"));
    // Stands in for the restart: -3 and 1 can now come only from the disk.
    Prefs::reload();
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 1);
    EXPECT_EQ(Prefs::getInt("volume"), -3);

    Prefs::deleteAll();
    Prefs::reload();
    EXPECT_FALSE(Prefs::hasKey("result_gdpr"));
    EXPECT_TRUE(Prefs::save());
    EXPECT_EQ(contents(prefsFile()), "{}\n");
}

TEST_F(PrefsTest, ANewDataDirectoryHasItsOwnPreferences) {
    Prefs::setInt("result_gdpr", 1);
    platform::storage::setDataDirectory(dir.path() / "other");
    // No reload here: the change of directory alone must make Prefs leave the old values behind.
    EXPECT_FALSE(Prefs::hasKey("result_gdpr"));
    platform::storage::setDataDirectory(dir.path() / "data");
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 1);
}

// The name becomes part of the test's name, so it must be letters, digits or underscores; why is a
// fragment the log line has to contain.
struct CorruptCase {
    const char* name;
    const char* text;
    const char* why;
};

class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptTest, IsKeptAsBadWithOneLineAndTheGameGoesOnEmpty) {
    const CorruptCase& c = GetParam();
    std::filesystem::create_directories(prefsFile().parent_path());
    write(prefsFile(), c.text);

    // The damaged file was written after SetUp's reload, so this first read is what meets it.
    EXPECT_EQ(Prefs::getInt("result_gdpr", 4), 4);
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    const std::string& line = platform::Log::lines()[0];
    EXPECT_NE(line.find(prefsFile().string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
    EXPECT_NE(line.find("prefs.json.bad"), std::string::npos) << line;
    EXPECT_EQ(contents(prefsFile().string() + ".bad"), c.text);
    EXPECT_FALSE(platform::storage::fileExists(prefsFile()));

    // The new value goes into a fresh prefs.json. Reading that back logs nothing, so the count
    // stays at 1.
    Prefs::setInt("result_gdpr", 1);
    Prefs::reload();
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 1);
    EXPECT_EQ(contents(prefsFile().string() + ".bad"), c.text) << "the set-aside copy stays as it was";
    EXPECT_EQ(platform::Log::lines().size(), 1u);
}

// A single wrong value condemns the whole file. TooBig is a whole number, but 99999999999 exceeds
// the 2147483647 a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorruptTest,
    ::testing::Values(CorruptCase{"Torn", "{\"result_gdpr\": 1, \"res", "not JSON"},
                      CorruptCase{"Empty", "", "not JSON"},
                      CorruptCase{"NotAnObject", "[1, 2]", "not an object"},
                      CorruptCase{"StringValue", "{\"result_gdpr\": \"yes\"}",
                                  "\"result_gdpr\" is not an integer"},
                      CorruptCase{"FloatValue", "{\"a\": 1.5}", "\"a\" is not an integer"},
                      CorruptCase{"TooBig", "{\"a\": 99999999999}", "\"a\" is not an integer"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrefsTest, AnUnwritableDirectoryLogsOneLineAndKeepsTheValue) {
    // A plain file at the directory's path makes creating anything below it fail.
    write(dir.path() / "blocker", "a file where the data directory should be");
    platform::storage::setDataDirectory(dir.path() / "blocker");
    Prefs::setInt("result_gdpr", 1);
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 1);
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    // rfind() with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(platform::Log::lines()[0].rfind("Preferences not written: ", 0), 0u)
        << platform::Log::lines()[0];
    EXPECT_FALSE(Prefs::save());
}

// A write takes the data folder's lock, as the save's writers do, so that another game's load can clear
// the temporary files of writers that died without removing a live one.
TEST_F(PrefsTest, AWriteWaitsForTheDataFolderLock) {
    std::filesystem::create_directories(dir.path() / "data");
    test::LockHeldElsewhere other(dir.path() / "data" / "Data.d.lock");
    // Without the lock really held, the write would succeed and the test would prove nothing.
    ASSERT_TRUE(other.holding());
    Prefs::setInt("result_gdpr", 1);
    EXPECT_FALSE(platform::storage::fileExists(prefsFile()));
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_EQ(platform::Log::lines()[0].rfind("Preferences not written: cannot lock ", 0), 0u)
        << platform::Log::lines()[0];
    other.release();
    // The refused value stayed in memory, so a later save() can still write it.
    EXPECT_TRUE(Prefs::save());
    Prefs::reload();
    EXPECT_EQ(Prefs::getInt("result_gdpr"), 1);
}

}  // namespace
