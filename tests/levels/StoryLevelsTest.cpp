// The five story levels played through, as a player would: by the bot, and by recorded input scripts that
// start in the hub and press the level's number key.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "levels/WinCondition.h"
#include "platform/backend/InputPlayback.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/Text.h"
#include "player/ZuzuzeController.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

const glm::vec2 kScreen{1280.0f, 720.0f};

// number counts from 1: it names the board and, less one, indexes LevelComplete::boole. scene is
// passed as text to start a session and does not follow number: level 2 is scene 3. gold is the
// award expected for a first finish.
struct Level {
    int number;
    int scene;
    const char* name;
    int gold;
};
const Level kLevels[] = {
    {1, 1, "DawnColonnade", 3000}, {2, 3, "CrystalHollow", 5000}, {3, 4, "LanternRoad", 8000},
    {4, 5, "SunkenCliffs", 11000}, {5, 6, "EmberSpire", 16000},
};

class StoryLevelsTest : public ::testing::Test {
  protected:
    // Progress, clock and log are global, so they are reset before each test. Storage is pointed
    // at the fixture's own directory before a session starts, so that what one test saves does not
    // reach the next.
    void SetUp() override {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Log::clear();
        platform::storage::setDataDirectory(data.path());
    }
    void TearDown() override {
        // Storage lets go of the directory while it still exists: the fixture, and data with it,
        // is destroyed after TearDown.
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }

    // Runs a session from `scene` for `seconds` at 60 frames a second, fed by `script`; `eachFrame` looks
    // on. A scripted player has bought one revival item in the hub's shop.
    template <class Look>
    void play(app::GameSession& session, const std::string& scene, double seconds, const std::string& script,
              Look eachFrame) {
        platform::InputPlayback input;
        // The script is read for the same 1/60 s step that the loop below uses; the two have to
        // change together.
        if (!script.empty())
            input.playScript(app::readInputScript(test::fixture("levels/" + script), kScreen, 1.0f / 60.0f));
        session.start(scene);
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            // The item arrives at frame 10, a sixth of a second into the run, once the session has
            // started. Runs without a script get none.
            if (i == 10 && !script.empty()) Gold_manager::revival = 1;
            // Input goes in before the frame it belongs to and eachFrame runs after it, so the
            // callback sees that frame's result.
            input.play({static_cast<std::uint64_t>(i), session.elapsed()}, session);
            session.frame(1.0f / 60.0f);
            eachFrame();
        }
    }
    void play(app::GameSession& session, const std::string& scene, double seconds,
              const std::string& script = "") {
        play(session, scene, seconds, script, [] {});
    }

    // The scene now loaded must hold Boards/Level<number>, since the result of find is used
    // unchecked. The reference points into the session's world, so read it before the scene
    // changes.
    static const DataRecord& board(app::GameSession& session, int level) {
        return *session.world().find("Boards/Level" + std::to_string(level))->getComponent<DataRecord>();
    }

    TempDir data;
};

TEST_F(StoryLevelsTest, TheBotFinishesEveryLevelInOneToThreeMinutes) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        resetRegistryToInitial();
        // each level as a first start: the awards kept from an earlier one would be paid with its own
        TempDir firstStart;
        // Replaces the fixture's directory for this level and must come before the session is
        // created.
        platform::storage::setDataDirectory(firstStart.path());
        app::GameSession session(platform::ContentDirectory::path(), kScreen);
        session.setAutoplay(true);
        // 190 seconds leave at least ten after a finish within the three-minute limit, and the win
        // panel must still be up at the end.
        play(session, std::to_string(level.scene), 190.0);
        EXPECT_EQ(session.scenes().activeSceneName(), level.name);
        EXPECT_TRUE(LevelComplete::boole[level.number - 1]);
        EXPECT_EQ(Gold_manager::awardGold, level.gold) << "the first finish pays in full";
        platform::GameObject* win = session.world().find("LevelCanvas/WinPanel");
        ASSERT_TRUE(win && win->activeInHierarchy());
        EXPECT_EQ(win->findChild("Gold")->getComponent<platform::Text>()->text,
                  "+" + std::to_string(level.gold) + " gold");
        const DataRecord& rows = board(session, level.number);
        const int you = rows.youRow();
        ASSERT_GE(you, 0) << "the finish time enters the board";
        // Board times are in minutes, so these bounds are the one to three minutes of the test's
        // name.
        EXPECT_GE(rows.scoresTime[you], 1.0f);
        EXPECT_LT(rows.scoresTime[you], 3.0f);
        // Xp_manager::records begins with level 2, so level 2 reads index 0 and level 5 index 3.
        // Level 1 has no entry there, and number - 2 would be negative.
        if (level.number >= 2) {
            // the board keeps a faster row the designer gave the player
            EXPECT_LE(rows.scoresTime[you], Xp_manager::records[level.number - 2]);
            EXPECT_GE(Xp_manager::records[level.number - 2], 1.0f);
        }
    }
}

// Every world-switch zone has souls before its wall: enough for the ghost effect's hold through it (the
// gauge drains 25 a second, a soul gives 8, the hold lasts about a second), whatever the gauge held before.
TEST_F(StoryLevelsTest, SoulsBeforeEveryZonePayForItsGhostEffect) {
    for (const Level& level : kLevels) {
        test::TestScene scene;
        scene.loadScene(level.name);
        int zones = 0;
        // Reads the block templates as loaded, without running a frame. Zones and souls are
        // matched as direct children of the same block, so a soul in a neighbouring block does not
        // count.
        for (platform::GameObject* block : scene.object("Templates").children()) {
            for (platform::GameObject* zone : block->children()) {
                if (zone->tag != "ChangeTheReality") continue;
                ++zones;
                const float wall = zone->findPath("Normal/Wall")->transform.position().z;
                int souls = 0;
                for (platform::GameObject* soul : block->children()) {
                    const float z = soul->transform.position().z;
                    // Adds one for a soul strictly less than 40 units before the wall; one level
                    // with the wall or behind it adds nothing.
                    souls += soul->tag == "Soul" && z < wall && z > wall - 40.0f;
                }
                // Five souls are the least that pass: 5 * 8 = 40, while four give 32. At a drain
                // of 25 a second, 40 lasts 1.6 seconds, which covers the hold with some to spare.
                EXPECT_GE(souls * 8, 40) << level.name << " " << block->name;
            }
        }
        // Also keeps the test from passing on a level where no zone was found.
        EXPECT_GE(zones, 3) << level.name;
    }
}

TEST_F(StoryLevelsTest, RecordedInputFinishesEveryLevelFromTheHub) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        resetRegistryToInitial();
        app::GameSession session(platform::ContentDirectory::path(), kScreen);
        // The run starts in the hub, so the active scene checked below shows that the script's key
        // press opened the right level.
        play(session, "ProgressionTest", 190.0, "level" + std::to_string(level.number) + "-input.json");
        EXPECT_EQ(session.scenes().activeSceneName(), level.name);
        EXPECT_TRUE(LevelComplete::boole[level.number - 1]);
        EXPECT_EQ(Gold_manager::awardGold, level.gold);
    }
}

TEST_F(StoryLevelsTest, AFallAfterACheckpointIsRevivedWithAnItemAndTheLevelIsStillFinished) {
    app::GameSession session(platform::ContentDirectory::path(), kScreen);
    bool offered = false;
    play(session, "ProgressionTest", 190.0, "level1-input.json", [&] {
        // The panel is missing while the hub is loaded, hence the null check. The flag latches
        // because the panel is closed again long before the run ends.
        if (platform::GameObject* panel = session.world().find("LevelCanvas/RevivePanel"))
            offered = offered || panel->activeSelf();
    });
    EXPECT_TRUE(offered) << "the fall after the first checkpoint offered the revive";
    // play set the count to 1 at frame 10, so 0 means the revive used it up.
    EXPECT_EQ(Gold_manager::revival, 0) << "the item paid for it";
    EXPECT_TRUE(LevelComplete::boole[0]);
}

TEST_F(StoryLevelsTest, ASlowerRepeatBooksAThirdAndKeepsTheFasterRow) {
    app::GameSession session(platform::ContentDirectory::path(), kScreen);
    float firstTime = 0.0f;
    play(session, "ProgressionTest", 400.0, "level2-twice-input.json", [&] {
        // Takes the time of the first finish and then leaves it alone, though the second finish
        // overwrites records[0]. While the record still reads 0, the next frame tries again.
        if (firstTime == 0.0f && LevelComplete::boole[1]) firstTime = Xp_manager::records[0];
    });
    ASSERT_GT(firstTime, 0.0f);
    // The repeat pays a third in whole gold: 5000 / 3 is 1666, which makes 6666 in all.
    EXPECT_EQ(Gold_manager::awardGold, 5000 + 5000 / 3);
    EXPECT_GT(Xp_manager::records[0], firstTime) << "the registry keeps the latest, slower time";
    const DataRecord& rows = board(session, 2);
    ASSERT_GE(rows.youRow(), 0);
    EXPECT_EQ(rows.scoresTime[rows.youRow()], firstTime) << "the board keeps the faster row";
}

}  // namespace
