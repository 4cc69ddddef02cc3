// A data folder that cannot be locked: another game holding the lock, the lock file a folder, a folder the
// game may not write. The save is not read, so nothing may be saved over it, and the run's awards are
// kept for a start that can read it instead of being paid into a fresh start's counters.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "platform/storage/FileStore.h"
#include "progression/PendingAwards.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveFile.h"
#include "support/LockHeldElsewhere.h"
#include "support/Restart.h"

namespace {

using progression::SaveFile;

Data progress() {
    Data data;
    data.currentGold = 4200;
    data.levelNum = 7;
    data.ArenaRecord = 650;
    data.firstPlay = false;
    return data;
}

class SaveFileLock : public test::ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ASSERT_TRUE(SaveFile(dataDir.path()).save(progress()));
        stored = *platform::storage::readFile(saveFile());
    }
    void restart() { test::restartReadingTheSave(); }

    std::vector<std::uint8_t> stored;
};

TEST_F(SaveFileLock, ALoadUnderAnotherProcesssLockReturnsNothingAndForbidsReplacingTheFile) {
    test::LockHeldElsewhere other(dataDir / "Data.d.lock");
    ASSERT_TRUE(other.holding());
    bool safeToReplace = true;
    EXPECT_EQ(SaveFile(dataDir.path()).load(&safeToReplace), std::nullopt);
    EXPECT_FALSE(safeToReplace);
    EXPECT_NE(SaveNotice::text().find("another process has held it"), std::string::npos)
        << SaveNotice::text();
    EXPECT_EQ(*platform::storage::readFile(saveFile()), stored);
}

struct Unlockable {
    const char* name;
    // Makes the folder unlockable; the call returned lifts that again.
    std::function<std::function<void()>(const std::filesystem::path& dir)> make;
    // The other game lets go before the run's first save, so the run's awards can be kept for later.
    bool freedBeforeTheSave;
    // Only file permissions stand in the way, and they do not stop root.
    bool byPermissions = false;
};

class UnlockableFolder : public SaveFileLock, public testing::WithParamInterface<Unlockable> {};

TEST_P(UnlockableFolder, KeepsTheSaveAndTheRunsAwards) {
    const Unlockable& c = GetParam();
    if (c.byPermissions && geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    std::function<void()> lift = c.make(dataDir.path());

    EXPECT_EQ(SaveLoadManager::Load(), std::nullopt);
    EXPECT_FALSE(SaveNotice::text().empty()) << "the player is told";
    EXPECT_EQ(Gold_manager::currentGold, 0) << "the run shows a fresh start";
    if (c.freedBeforeTheSave) lift();
    Gold_manager::awardGold = 300;  // a level's finish
    Xp_manager::awardValue = 500;
    SaveLoadManager::Save();
    EXPECT_EQ(*platform::storage::readFile(saveFile()), stored) << "nothing is saved over the unread file";

    scene.loadJson(test::shopScene());
    step();
    EXPECT_EQ(Gold_manager::currentGold, 0);
    if (c.freedBeforeTheSave) {
        EXPECT_TRUE(platform::storage::fileExists(PendingAwards::path())) << "the awards are kept for later";
    } else {
        EXPECT_EQ(Gold_manager::awardGold, 300) << "the awards stay pending: no counter pays them";
        EXPECT_EQ(Xp_manager::awardValue, 500);
        EXPECT_NE(SaveNotice::text().find("awards could not be kept"), std::string::npos)
            << SaveNotice::text();
        lift();  // the player makes the folder usable again
    }
    SaveLoadManager::Save();  // the menu's save at quit
    EXPECT_EQ(*platform::storage::readFile(saveFile()), stored);

    restart();
    EXPECT_EQ(Data::fromRegistry(), progress()) << "the next start has the player's progress";
    EXPECT_EQ(Gold_manager::awardGold, 300) << "and the awards of the run that could not read it, once";
    EXPECT_EQ(Xp_manager::awardValue, 500);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFileLock, UnlockableFolder,
    testing::Values(Unlockable{"AnotherGameHoldsTheLock",
                               [](const std::filesystem::path& dir) -> std::function<void()> {
                                   auto other =
                                       std::make_shared<test::LockHeldElsewhere>(dir / "Data.d.lock");
                                   EXPECT_TRUE(other->holding());
                                   return [other] { other->release(); };
                               },
                               true},
                    Unlockable{"TheLockFileIsAFolder",
                               [](const std::filesystem::path& dir) -> std::function<void()> {
                                   std::filesystem::remove(dir / "Data.d.lock");
                                   std::filesystem::create_directory(dir / "Data.d.lock");
                                   return [dir] { std::filesystem::remove(dir / "Data.d.lock"); };
                               },
                               false},
                    Unlockable{"AFolderTheGameMayNotWrite",
                               [](const std::filesystem::path& dir) -> std::function<void()> {
                                   std::filesystem::remove(dir / "Data.d.lock");
                                   chmod(dir.c_str(), 0555);
                                   return [dir] { chmod(dir.c_str(), 0755); };
                               },
                               false, true}),
    [](const testing::TestParamInfo<Unlockable>& info) { return std::string(info.param.name); });

}  // namespace
