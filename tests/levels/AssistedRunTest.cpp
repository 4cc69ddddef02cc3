// A level played with an assist on: at 70 % game speed the same input script plays the same run, each
// checkpoint reached in 1/0.7 of the frames, the finish pays in full, and the level's board carries the
// row with its "assist" mark, which holds no first place; the mark outlasts a restart beside the save file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "common/CheckPointSystem.h"
#include "frontend/AssistPage.h"
#include "frontend/MenuController.h"
#include "platform/backend/InputPlayback.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progression/AssistedFinishes.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

const glm::vec2 kScreen{1280.0f, 720.0f};
constexpr int kLevel1Gold = 3000;

// What one play of the first level from the hub showed, frame by frame.
struct Played {
    std::array<int, 3> checkpointFrame{-1, -1, -1};
    int finishFrame = -1;
    int awardGold = 0;
    std::vector<std::string> boardNames;
};

class AssistedRunTest : public testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Log::clear();
        platform::storage::setDataDirectory(data.path());
        platform::Prefs::reload();
    }
    void TearDown() override {
        platform::PlaySettings::current() = {};
        AssistPage::apply(platform::PlaySettings{});
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }

    Played play(int gameSpeed) {
        platform::PlaySettings::current() = {gameSpeed, false, false, 100};
        AssistPage::apply(platform::PlaySettings::current());
        resetRegistryToInitial();
        // each play as a first start: the save of the one before would have the level finished already
        TempDir firstStart;
        platform::storage::setDataDirectory(firstStart.path());
        platform::Prefs::reload();
        app::GameSession session(platform::ContentDirectory::path(), kScreen);
        platform::InputPlayback input;
        input.playScript(
            app::readInputScript(test::fixture("levels/level1-input.json"), kScreen, 1.0f / 60.0f));
        session.start("ProgressionTest");
        Played p;
        const int frames = static_cast<int>(190.0 * 60.0 * 100.0 / gameSpeed);
        for (int i = 0; i < frames && p.finishFrame < 0; ++i) {
            if (i == 10) Gold_manager::revival = 1;  // bought in the hub's shop
            input.play({static_cast<std::uint64_t>(i), session.elapsed()}, session);
            session.frame(1.0f / 60.0f);
            if (platform::GameObject* points = session.world().find("CheckPoints")) {
                const auto& reached = points->getComponent<CheckPointSystem>()->boolCheckPoints;
                for (std::size_t k = 0; k < p.checkpointFrame.size() && k < reached.size(); ++k)
                    if (reached[k] && p.checkpointFrame[k] < 0) p.checkpointFrame[k] = i;
            }
            if (LevelComplete::boole[0]) p.finishFrame = i;
        }
        p.awardGold = Gold_manager::awardGold;
        if (platform::GameObject* board = session.world().find("Boards/Level1"))
            p.boardNames = board->getComponent<DataRecord>()->names;
        platform::storage::setDataDirectory(data.path());
        return p;
    }

    TempDir data;
};

TEST_F(AssistedRunTest, SeventyPercentPlaysTheSameRunInOneOverPointSevenOfTheFramesWithTheMark) {
    const Played full = play(100);
    const Played slow = play(70);
    for (std::size_t k = 0; k < full.checkpointFrame.size(); ++k) {
        SCOPED_TRACE("checkpoint " + std::to_string(k));
        ASSERT_GT(full.checkpointFrame[k], 0);
        ASSERT_GT(slow.checkpointFrame[k], 0) << "the same script reaches it at 70 %";
        // a frame or two of rounding either way: the physics steps fall at other frame boundaries
        EXPECT_NEAR(slow.checkpointFrame[k], full.checkpointFrame[k] / 0.7, 3.0);
    }
    ASSERT_GT(full.finishFrame, 0);
    ASSERT_GT(slow.finishFrame, 0) << "and finishes";
    EXPECT_NEAR(slow.finishFrame, full.finishFrame / 0.7, 3.0);
    EXPECT_EQ(full.awardGold, kLevel1Gold);
    EXPECT_EQ(slow.awardGold, kLevel1Gold) << "an assisted finish pays in full too";
    auto count = [](const std::vector<std::string>& names, const char* name) {
        return std::count(names.begin(), names.end(), name);
    };
    EXPECT_EQ(count(full.boardNames, DataRecord::playerName), 1);
    EXPECT_EQ(count(full.boardNames, DataRecord::assistedPlayerName), 0);
    EXPECT_EQ(count(slow.boardNames, DataRecord::assistedPlayerName), 1) << "the row carries the mark";
    EXPECT_EQ(count(slow.boardNames, DataRecord::playerName), 0);
}

// The stored time of levels 2 to 5 is the save file's; its mark and the last time without assist are in
// the preferences, so the menu of the next start builds the same rows again.
TEST_F(AssistedRunTest, TheMenuOfTheNextStartBuildsTheAssistedAndThePlainRowsAgain) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> finishes;  // level 2's, in order: time, assisted
        float stored;
        std::vector<std::pair<float, const char*>> rows;  // the player's rows after the restart
    } cases[] = {
        // times between the designer's rows (an equal one would not enter)
        {"a plain finish", {{1.35f, false}}, 1.35f, {{1.35f, DataRecord::playerName}}},
        {"an assisted finish alone", {{1.15f, true}}, 1.15f, {{1.15f, DataRecord::assistedPlayerName}}},
        {"a plain finish, then an assisted one",
         {{1.35f, false}, {1.15f, true}},
         1.15f,
         {{1.15f, DataRecord::assistedPlayerName}, {1.35f, DataRecord::playerName}}},
        {"two assisted finishes keep the plain one before them",
         {{1.35f, false}, {1.15f, true}, {1.25f, true}},
         1.25f,
         {{1.25f, DataRecord::assistedPlayerName}, {1.35f, DataRecord::playerName}}},
        {"a plain finish after an assisted one is the only one",
         {{1.15f, true}, {1.45f, false}},
         1.45f,
         {{1.45f, DataRecord::playerName}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRegistryToInitial();
        platform::Prefs::deleteAll();
        std::filesystem::remove(data /
                                "Data.d");  // the menu writes the registry as the save of a first start
        for (const auto& [time, assisted] : c.finishes) {
            AssistedFinishes::finished(2, Xp_manager::records[0], assisted);
            Xp_manager::records[0] = time;
        }
        EXPECT_EQ(Xp_manager::records[0], c.stored) << "the save file's field is as it always was";
        platform::Prefs::reload();  // the next start
        test::TestScene scene;
        scene.loadScene("BrindlexDemo");
        scene.frame();
        const DataRecord& board = scene.component<DataRecord>("Boards/Level2");
        std::vector<std::pair<float, const char*>> rows;
        for (std::size_t i = 0; i < board.rows(); ++i) {
            if (board.names[i] == DataRecord::playerName)
                rows.emplace_back(board.scoresTime[i], DataRecord::playerName);
            if (board.names[i] == DataRecord::assistedPlayerName)
                rows.emplace_back(board.scoresTime[i], DataRecord::assistedPlayerName);
        }
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i].first, c.rows[i].first);
            EXPECT_STREQ(rows[i].second, c.rows[i].second);
        }
    }
    platform::Prefs::deleteAll();
}

// The board shows an assisted row as "YOU" in the player's colour with the small tag beside it.
TEST_F(AssistedRunTest, TheBoardShowsTheAssistTagBesideTheAssistedRowOnly) {
    std::filesystem::remove(data / "Data.d");
    Xp_manager::records[0] = 0.5f;
    AssistedFinishes::finished(2, 0.0f, true);
    Xp_manager::records[1] = 0.5f;  // level 3: a plain finish
    test::TestScene scene;
    scene.loadScene("BrindlexDemo");
    scene.frame();
    auto& menu = scene.component<MenuController>("Menu");
    ASSERT_EQ(menu.assistTags.size(), MenuController::boardRows);
    for (int board : {0, 1}) {
        SCOPED_TRACE(board);
        menu.localRecord(board);
        EXPECT_EQ(menu.nameRec[0]->text, "YOU");
        EXPECT_EQ(menu.assistTags[0]->text, board == 0 ? "assist" : "");
        for (std::size_t i = 1; i < MenuController::boardRows; ++i) EXPECT_EQ(menu.assistTags[i]->text, "");
    }
    platform::Prefs::deleteAll();
}

}  // namespace
