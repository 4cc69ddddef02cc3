/*
 * Checks what an Xp_manager component does when the application is paused, resumed or quits.
 * Pausing saves the registry unless there is a save file that this process has not read, since
 * that file may hold progress the registry lacks. Pausing and quitting both set firstMinute, the
 * mark that has the menu load the file.
 */
#include "progression/Xp_manager.h"

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveFile.h"

namespace {

using platform::Log;
using platform::storage::fileExists;
using platform::storage::readFile;

class Xp_managerTest : public test::ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        scene.load(R"({"objects": [{"name": "XPmanager", "components": [{"type": "Xp_manager"}]}]})");
        scene.frame();
    }
    // Empty both when there is no file and when its bytes do not decode.
    std::optional<Data> stored() {
        auto bytes = readFile(saveFile());
        return bytes ? progression::decode(*bytes) : std::nullopt;
    }
    // Writes through a SaveFile of its own, so that the process does not count as having read the
    // file.
    void writeStored(const Data& data) { ASSERT_TRUE(progression::SaveFile(dataDir.path()).save(data)); }
};

TEST_F(Xp_managerTest, PauseSavesTheRegistryInAnySceneAndMarksItForReloading) {
    struct Case {
        const char* name;
        bool fileThere;
        bool readBefore;
        bool saves;
        bool firstMinuteAfterResume;
    };
    const Case cases[] = {
        {"no save file yet: the first one is written", false, false, true, true},
        {"file read in this process: saved over", true, true, true, false},
        {"file not read yet in this process: left alone", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saveFile());
        resetRegistryToInitial();
        // 999 in the file against 40 in the registry tells afterwards which of the two records the
        // file holds.
        Data old;
        old.currentGold = 999;
        old.levelNum = 12;
        if (c.fileThere) writeStored(old);
        if (c.readBefore) {
            ASSERT_TRUE(SaveLoadManager::Load());
        }
        // Set after the load above, which would otherwise put the stored 999 over the 40.
        Xp_manager::firstMinute = false;
        Gold_manager::currentGold = 40;
        Log::clear();

        scene.world.sendApplicationPause(true);
        EXPECT_TRUE(Xp_manager::firstMinute);
        std::optional<Data> file = stored();
        // This holds a file to be present in all three cases, which also guards the dereference
        // below.
        ASSERT_EQ(file.has_value(), c.fileThere || c.saves);
        EXPECT_EQ(file->currentGold, c.saves ? 40 : 999);
        // A save that goes through is silent; one that is refused has to leave a line.
        EXPECT_EQ(Log::lines().empty(), c.saves);

        // Removed so that anything written on resuming would show up as a new file.
        std::filesystem::remove(saveFile());
        scene.world.sendApplicationPause(false);
        EXPECT_FALSE(fileExists(saveFile())) << "resuming writes nothing";
        EXPECT_EQ(Xp_manager::firstMinute, c.firstMinuteAfterResume);
    }
}

TEST_F(Xp_managerTest, QuitMarksTheRegistryForReloadingWithoutSaving) {
    Xp_manager::firstMinute = false;
    scene.world.sendApplicationQuit();
    EXPECT_TRUE(Xp_manager::firstMinute);
    EXPECT_FALSE(fileExists(saveFile()));
}

TEST_F(Xp_managerTest, PauseBeforeTheMenuEverReadTheFileKeepsTheProgressForTheMenu) {
    Data progress;
    progress.currentGold = 5000;
    progress.levelNum = 9;
    writeStored(progress);

    scene.world.sendApplicationPause(true);
    scene.world.sendApplicationPause(false);

    // The registry was never loaded, so a save on pause would have replaced the 5000 with its
    // initial gold.
    EXPECT_EQ(stored()->currentGold, 5000);
    EXPECT_TRUE(Xp_manager::firstMinute) << "the menu still loads the file";
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{
                                "Save file not written on pause: it has not been read in this process yet"}));
}

}  // namespace
