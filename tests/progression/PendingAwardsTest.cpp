// The awards a run earned that no counter has paid yet: kept in "Awards.json" across a restart, paid once.
#include "progression/PendingAwards.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveFile.h"
#include "support/Restart.h"

namespace {

using platform::storage::fileExists;

// Plays out several runs of the game in one test: restart stands for a new start of the game, and
// payInAScene for reaching a scene whose counters pay what is pending.
class PendingAwardsTest : public test::ProgressionTest {
  protected:
    void restart() { test::restartReadingTheSave(); }
    // The scene that pays: a gold counter and an experience bar.
    void payInAScene() {
        // The local name hides the fixture's scene, which is why the member is reached through
        // this. The gold counter is added to the experience bar's scene so that both kinds of
        // award can be paid at once.
        test::json scene = test::xpBarScene();
        scene["objects"].push_back(test::goldCounterObject());
        this->scene.loadJson(scene);
        step(2);
    }
    std::filesystem::path awardsFile() const { return dataDir / PendingAwards::fileName; }
};

// Three starts per case: the award is earned and saved, then read back and paid, then looked for
// again. The last start proves that the payment was saved and the award was not.
TEST_F(PendingAwardsTest, EachPendingAwardComesBackAfterARestartAndIsPaidOnce) {
    struct Case {
        const char* name;
        int gold, experience;
    } cases[] = {{"gold only", 40, 0}, {"experience only", 0, 600}, {"both", 40, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Gold_manager::awardGold = c.gold;
        Xp_manager::awardValue = c.experience;
        SaveLoadManager::Save();

        restart();
        EXPECT_EQ(Gold_manager::awardGold, c.gold);
        EXPECT_EQ(Xp_manager::awardValue, c.experience);
        payInAScene();
        EXPECT_EQ(Gold_manager::currentGold, c.gold);
        EXPECT_EQ(Xp_manager::inBetweenValue, c.experience);
        // Saving with nothing left to pay removes the awards file, so the next start finds nothing
        // to pay again.
        SaveLoadManager::Save();
        EXPECT_FALSE(fileExists(awardsFile()));

        restart();
        EXPECT_EQ(Gold_manager::awardGold, 0) << "paid awards do not come back";
        EXPECT_EQ(Xp_manager::awardValue, 0);
        EXPECT_EQ(Gold_manager::currentGold, c.gold);
        // Without this the next case would begin with the gold just paid: the 40 of the first case
        // would break the second, which expects 0.
        std::filesystem::remove(saveFile());
    }
}

// The second reading must not add to the first: the awards stay 40 and 70 and do not become 80 and
// 140. A save that loads is written beforehand because both calls have to succeed.
TEST_F(PendingAwardsTest, ReadingTheSaveTwiceInOneProcessPaysOnce) {
    ASSERT_TRUE(progression::SaveFile(dataDir.path()).save(Data{}));
    std::ofstream(awardsFile()) << R"({"awardGold": 40, "awardValue": 70})";
    ASSERT_TRUE(SaveLoadManager::Load());
    ASSERT_TRUE(SaveLoadManager::Load());
    EXPECT_EQ(Gold_manager::awardGold, 40);
    EXPECT_EQ(Xp_manager::awardValue, 70);
    SaveLoadManager::Save();
    restart();
    EXPECT_EQ(Gold_manager::awardGold, 40);
    EXPECT_EQ(Xp_manager::awardValue, 70);
}

// A save file that is missing or kept aside as damaged does not take the awards with it.
TEST_F(PendingAwardsTest, AreKeptWhenTheSaveFileIsNotThereOrDoesNotLoad) {
    for (const char* saveText : {"", "not a save"}) {
        SCOPED_TRACE(saveText);
        resetRegistryToInitial();
        std::filesystem::remove(saveFile());
        // A text with no characters leaves the save file missing; any other is written as a save
        // that does not load.
        if (*saveText) std::ofstream(saveFile()) << saveText;
        std::ofstream(awardsFile()) << R"({"awardGold": 40, "awardValue": 70})";
        EXPECT_EQ(SaveLoadManager::Load(), std::nullopt);
        // Load reports no save in both cases but must still have read the awards, since this call
        // writes them out again and the restart has to find them.
        SaveLoadManager::Save();
        restart();
        EXPECT_EQ(Gold_manager::awardGold, 40);
        EXPECT_EQ(Xp_manager::awardValue, 70);
    }
}

}  // namespace
