/*
 * Checks which file the controller mappings come from and that its pads end up in SDL's own table.
 * controllerMappingsFile turns the variable's value and the config folder into a path and a flag,
 * and addControllerMappings loads that path and answers with a bool and an error string. The flag
 * matters when the file is missing: that is an error for a named file and fine for the folder's
 * database. SDL's mappings last as long as its controller subsystem, so the fixture starts and
 * stops it around each test.
 */
#include "platform/backend/sdl/ControllerMappings.h"

#include <fstream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// A pad SDL does not know, as a mapping line of the database's format.
constexpr const char* kPadGuid = "03000000feca0000beba000000000000";
// SDL skips a line whose platform field names another system, so this pad is only mapped on Linux.
const std::string kPadLine =
    std::string(kPadGuid) + ",Soulrun Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,platform:Linux,\n";

// SDL hands out a copy that the caller frees, or null for an unknown pad; after the free only the
// pointer is compared, the text is not read.
bool padIsMapped(const char* guid = kPadGuid) {
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    SDL_free(mapping);
    return mapping != nullptr;
}

class ControllerMappingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
    TempDir folder;
};

TEST_F(ControllerMappingsTest, TheVariableNamesTheFileElseTheConfigFoldersDatabase) {
    EXPECT_EQ(controllerMappingsFile("/pads/db.txt", folder.path()).path, "/pads/db.txt");
    EXPECT_TRUE(controllerMappingsFile("/pads/db.txt", folder.path()).named);
    // An empty variable counts as unset, just like a missing one.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const ControllerMappingsFile file = controllerMappingsFile(unset, folder.path());
        EXPECT_EQ(file.path, folder / "gamecontrollerdb.txt");
        EXPECT_FALSE(file.named);
    }
    EXPECT_TRUE(controllerMappingsFile(nullptr, {}).path.empty());
}

TEST_F(ControllerMappingsTest, AConfigFoldersDatabaseAddsItsPads) {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder / "gamecontrollerdb.txt") << "# pads\n" << kPadLine;
    std::string error;
    EXPECT_TRUE(addControllerMappings(controllerMappingsFile(nullptr, folder.path()), error)) << error;
    EXPECT_TRUE(padIsMapped());
}

TEST_F(ControllerMappingsTest, NoDatabaseInTheConfigFolderIsNoError) {
    std::string error;
    EXPECT_TRUE(addControllerMappings(controllerMappingsFile(nullptr, folder.path()), error));
    EXPECT_EQ(error, "");
}

// What the player pointed at, or put in the config folder, that cannot be read: one line naming the file,
// and nothing read from a FIFO, a folder or a file over the limit.
TEST_F(ControllerMappingsTest, AFileThatCannotBeReadIsOneLineNamingIt) {
    std::vector<test::HostileFile> files =
        test::hostileFiles(folder.path(), "db.txt", kMaxControllerMappingBytes);
    // Fails only because the flag below is true; the same absence passes in the test above.
    files.push_back({"a missing file the variable names", folder / "missing.txt"});
    for (const test::HostileFile& bad : files) {
        std::string error;
        EXPECT_FALSE(addControllerMappings({bad.path, true}, error)) << bad.what;
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with check.
        EXPECT_EQ(error.rfind(bad.path.string() + ": ", 0), 0u) << bad.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    std::filesystem::create_directories(folder / "gamecontrollerdb.txt");
    EXPECT_FALSE(addControllerMappings(controllerMappingsFile(nullptr, folder.path()), error));
    EXPECT_NE(error.find("gamecontrollerdb.txt: "), std::string::npos) << error;
}

TEST_F(ControllerMappingsTest, SdlLeavesTheVariablesFileToTheGame) {
    // SDL reads the variable when the subsystem starts, so the fixture's start has to be undone
    // and repeated with the variable set. TearDown ends the second start.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    const char* otherPad = "03000000adde0000efbe000000000000";
    std::ofstream(folder / "db.txt") << otherPad << ",Soulrun Other Pad,a:b0,b:b1,platform:Linux,\n";
    keepSdlFromReadingMappings();
    setenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE, (folder / "db.txt").c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    unsetenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
    EXPECT_FALSE(padIsMapped(otherPad));
    std::string error;
    EXPECT_TRUE(addControllerMappings({folder / "db.txt", true}, error)) << error;
    // Shows that the line itself is valid, so the pad was unmapped before because SDL had not read
    // the file.
    EXPECT_TRUE(padIsMapped(otherPad));
}

}  // namespace
}  // namespace platform
