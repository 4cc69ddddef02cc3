// Whatever scene a process starts in, it reads the save file once as the menu would; and closing the
// window after a run keeps what the run earned for the next start.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/Text.h"
#include "player/ZuzuzeController.h"
#include "progression/PendingAwards.h"
#include "progression/Registry.h"
#include "progression/SaveFile.h"
#include "support/TempDir.h"

namespace {

// Keeps one temporary directory for a whole test while the process-wide state can be reset in
// between, so sessions created one after another can stand for separate starts of the program.
class StartSceneSave : public testing::Test {
  protected:
    void SetUp() override { newProcess(); }
    void TearDown() override {
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }
    // Resets clock, keyboard and registry but leaves the files in dir alone. What a test finds
    // after a second call must therefore have come from disk.
    void newProcess() {
        platform::Time::reset();
        platform::Keyboard::reset();
        resetRegistryToInitial();
        platform::storage::setDataDirectory(dir.path());
    }
    void writeSave(int record, int gold) {
        Data data;
        data.ArenaRecord = record;
        data.currentGold = gold;
        data.firstPlay = false;
        // A fatal assertion here returns from this helper alone; the calling test is marked failed
        // but goes on.
        ASSERT_TRUE(progression::SaveFile(dir.path()).save(data));
    }
    // Reads the file anew at each call, so it shows what is stored and not what the registry
    // holds. The result is empty when nothing loads, hence the assertions before most uses.
    std::optional<Data> saved() { return progression::SaveFile(dir.path()).load(); }
    static std::string text(app::GameSession& s, const std::string& path) {
        return s.world().find(path)->getComponent<platform::Text>()->text;
    }

    TempDir dir;
};

TEST_F(StartSceneSave, TheArenaStartedDirectlyShowsTheStoredRecordAndSavesOnQuit) {
    writeSave(321, 900);
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("Arena");
        session.frame(0.02f);
        // The number is read from the scene's text, so this covers the whole way from file to
        // screen.
        EXPECT_EQ(text(session, "ArenaCanvas/Record/Value"), "321");
        EXPECT_EQ(Gold_manager::currentGold, 900);
        session.quitRequested();
    }
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->ArenaRecord, 321) << "the stored record is kept";
    EXPECT_EQ(saved()->currentGold, 900);
}

// Joins the fixture's directory and resets with a scene name as parameter, so the same check runs
// for each scene listed below.
class PlayableSceneStartedDirectly : public StartSceneSave,
                                     public testing::WithParamInterface<const char*> {};

// A revival item bought in the shop pays for a revive in a level started with --scene, and the run's
// registry is saved when the window closes.
TEST_P(PlayableSceneStartedDirectly, ReadsTheSaveAndSavesOnQuit) {
    Data data;
    data.currentGold = 700;
    data.revival = 2;
    data.firstPlay = false;
    ASSERT_TRUE(progression::SaveFile(dir.path()).save(data));
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start(GetParam());
        session.frame(0.02f);
        EXPECT_EQ(Gold_manager::currentGold, 700);
        EXPECT_EQ(Gold_manager::revival, 2);
        // Differs from the 700 on disk, so finding 650 later proves that the registry was written
        // after this point.
        Gold_manager::currentGold = 650;
        session.quitRequested();
    }
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->currentGold, 650);
}

INSTANTIATE_TEST_SUITE_P(StartSceneSave, PlayableSceneStartedDirectly,
                         testing::Values("Arena", "DawnColonnade", "CrystalHollow", "LanternRoad",
                                         "SunkenCliffs", "EmberSpire", "Training"));

// newProcess() is not called between the two starts, so both belong to one process. The file holds
// record 10 and the registry 40; reading the save again at the second start would bring the 10
// back.
TEST_F(StartSceneSave, APlayAgainAfterAnUnfocusedRunDoesNotReadTheOlderSaveBack) {
    writeSave(10, 0);
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.start("Arena");
    session.frame(0.02f);
    session.appPause(true);        // the window lost the focus: the registry is saved, record 10
    Xp_manager::ArenaRecord = 40;  // and the run went on to a new record
    session.start("Arena");        // "Play again"
    session.frame(0.02f);
    EXPECT_EQ(Xp_manager::ArenaRecord, 40);
    EXPECT_EQ(text(session, "ArenaCanvas/Record/Value"), "40");
}

TEST_F(StartSceneSave, AFirstStartInTheArenaWritesTheFirstSave) {
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.start("Arena");
    session.frame(0.02f);
    // Checked while the session is still open and without a quit, so the file must come from the
    // start or the first frame.
    EXPECT_TRUE(saved()) << "as the menu does when there is no file";
}

TEST_F(StartSceneSave, ClosingTheWindowAfterARunKeepsItsEarningsForTheNextStart) {
    // Declared outside the blocks because the second session is compared with what the first one
    // earned.
    int earnedGold = 0, earnedXp = 0;
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("Arena");
        ZuzuzeController* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
        // The limit is 6000 frames of 0.02 s, or 120 seconds of game time, so a runner that never
        // dies fails the test instead of hanging it.
        for (int i = 0; i < 50 * 120 && runner->live; ++i) session.frame(0.02f);
        ASSERT_FALSE(runner->live) << "with no input the run ends at a hazard";
        session.frame(0.02f);
        earnedGold = Gold_manager::awardGold;
        earnedXp = Xp_manager::awardValue;
        // Without this, a run that earned nothing would pass the later gold comparison as 0 equals
        // 0.
        ASSERT_GT(earnedGold, 0);
        session.quitRequested();
    }
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->awardGold, 0) << "the save file's layout is unchanged: pending awards are 0 in it";
    // Unpaid awards travel in a file of their own, next to the save.
    EXPECT_TRUE(platform::storage::fileExists(PendingAwards::path()));

    // Empties the registry, so the gold seen below has to be restored from the two files.
    newProcess();
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("ProgressionTest");
        // 100 frames of 0.02 s give the counter 2 seconds to pay out. No save existed before the
        // first run, so the total should be that run's gold alone.
        for (int i = 0; i < 100; ++i) session.frame(0.02f);
        EXPECT_EQ(Gold_manager::currentGold, earnedGold)
            << "the next start's gold counter pays the run's gold";
        EXPECT_EQ(Gold_manager::awardGold, 0);
        EXPECT_EQ(Xp_manager::awardValue, 0);
        session.quitRequested();
    }
    // Read after the second quit, this shows that the paid gold has moved into the save itself.
    EXPECT_EQ(saved()->currentGold, earnedGold);
    EXPECT_FALSE(platform::storage::fileExists(PendingAwards::path())) << "paid awards are not paid twice";
    EXPECT_GT(earnedXp, 0);
}

// One damaged awards file: the raw text to write and the amounts that should still be pending
// after loading it. A field that cannot be used counts as 0.
struct BadAwards {
    const char* name;
    const char* text;
    int gold, experience;  // what reads of it
};

class BadAwardsFile : public StartSceneSave, public testing::WithParamInterface<BadAwards> {};

// A damaged awards file is kept aside for the player, who is told where, and what reads of it is paid:
// the next save cannot remove it with the awards it holds.
TEST_P(BadAwardsFile, IsKeptAsideAndWhatReadsOfItIsPaid) {
    writeSave(0, 50);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Load() looks for it.
    std::ofstream(PendingAwards::path()) << GetParam().text;
    const std::filesystem::path kept = dir / "Awards.json.bad";
    // Loading still succeeds with a bad awards file; the damage is reported through SaveNotice
    // instead.
    ASSERT_TRUE(SaveLoadManager::Load());
    EXPECT_EQ(Gold_manager::awardGold, GetParam().gold);
    EXPECT_EQ(Xp_manager::awardValue, GetParam().experience);
    EXPECT_NE(SaveNotice::text().find(kept.string()), std::string::npos) << SaveNotice::text();
    const auto keptText = platform::storage::readFile(kept);
    ASSERT_TRUE(keptText);
    // The copy must match the original text exactly, including the parts that could not be read.
    EXPECT_EQ(std::string(keptText->begin(), keptText->end()), GetParam().text);

    // Saving writes the readable amounts to a new awards file, and the reset forgets them in
    // memory. The second load must give the same amounts again, so 6500 stays 6500 and is not
    // added up to 13000.
    SaveLoadManager::Save();
    newProcess();
    ASSERT_TRUE(SaveLoadManager::Load());
    EXPECT_EQ(Gold_manager::awardGold, GetParam().gold) << "what was read is still pending, once";
    EXPECT_EQ(Xp_manager::awardValue, GetParam().experience);
    EXPECT_TRUE(platform::storage::fileExists(kept));
    EXPECT_TRUE(SaveNotice::text().empty()) << "the file written since reads";
}

TEST_F(StartSceneSave, TheMainMenuTellsThePlayerWhatWentWrong) {
    writeSave(0, 50);
    // The gold is a quoted string and so does not read as a number, which is enough to raise the
    // notice.
    std::ofstream(PendingAwards::path()) << R"({"awardGold":"3000","awardValue":65})";
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.start("BrindlexDemo");
    session.frame(0.02f);
    // Looks for the path of the kept file alone, so the wording around it is free to change.
    EXPECT_NE(text(session, "Canvas/SaveNotice").find((dir / "Awards.json.bad").string()), std::string::npos)
        << text(session, "Canvas/SaveNotice");
}

// Fields are judged one by one: gold given as text still leaves 6500 experience, and a negative
// experience still leaves 250 gold. The names become part of the test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    StartSceneSave, BadAwardsFile,
    testing::Values(BadAwards{"NotJson", "{gold", 0, 0}, BadAwards{"NotAnObject", "[1, 2]", 0, 0},
                    BadAwards{"Negative", R"({"awardGold": -5})", 0, 0},
                    BadAwards{"Huge", R"({"awardGold": 99999999999})", 0, 0},
                    BadAwards{"Fraction", R"({"awardValue": 1.5})", 0, 0},
                    BadAwards{"GoldAsText", R"({"awardGold":"3000","awardValue":6500})", 0, 6500},
                    BadAwards{"NegativeExperience", R"({"awardGold":250,"awardValue":-1})", 250, 0}),
    [](const testing::TestParamInfo<BadAwards>& info) { return std::string(info.param.name); });

}  // namespace
