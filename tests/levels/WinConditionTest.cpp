/*
 * Checks what happens when the runner enters a level's finish volume: gold and experience are
 * booked, the level is marked as done, its time goes to the record and the board, and the panels
 * change. The tests load a small scene from JSON, set the timer and call the trigger handler
 * directly, so no physics or running is involved. Awards, flags and records are static and outlive
 * a scene, which is why the fixture resets them before and after each test. A volume pays once per
 * play, so a test that wants a second finish has to call playAgain first.
 */
#include "levels/WinCondition.h"

#include <gtest/gtest.h>

#include "common/Timer.h"
#include "levels/DataLvlCnvas.h"
#include "platform/physics/BoxCollider.h"
#include "player/ZuzuzeController.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/Restart.h"
#include "support/TestScene.h"

namespace {

// WinCondition finds its partners by object name, so renaming one here means changing its
// reference too. Level 3 is marked in boole[2] and timed in records[1]. The board's three rows are
// sorted by time, fastest first.
const char* kFinish = R"({"objects": [
  {"name": "Player", "tag": "Player", "components": [{"type": "ZuzuzeController"}, {"type": "BoxCollider"}]},
  {"name": "Other", "tag": "Soul", "components": [{"type": "BoxCollider"}]},
  {"name": "Card", "components": [{"type": "DataLvlCnvas", "goldAward": 90, "experienceAward": 50}]},
  {"name": "Board", "components": [{"type": "DataRecord", "names": ["A", "B", "C"], "scoresTime": [0.5, 1.2, 2.0]}]},
  {"name": "Timer", "components": [{"type": "Timer"}]},
  {"name": "Win", "active": false}, {"name": "Fade", "active": false}, {"name": "Banner", "active": false},
  {"name": "Pause"},
  {"name": "Finish", "components": [{"type": "BoxCollider", "isTrigger": true},
    {"type": "WinCondition", "level": 3, "Player": "Player", "lvlCanvas": "Card", "dataRecord": "Board",
     "_timer": "Timer", "_winPanel": "Win", "fadePanel": "Fade", "PobedaPanel": "Banner", "_pauseBut": "Pause"}]}
]})";

class WinConditionTest : public ::testing::Test {
  protected:
    // The registry is reset before the scene loads, so that its components meet the initial
    // values. One frame then runs before a test touches them.
    void SetUp() override {
        resetRegistryToInitial();
        scene.load(kFinish);
        scene.frame();
    }
    void TearDown() override { resetRegistryToInitial(); }

    WinCondition& finish() { return scene.component<WinCondition>("Finish"); }
    // The timer must be set before the handler runs, because the finish takes its time from it.
    void finishIn(int minutes, float seconds) {
        auto& timer = scene.component<Timer>("Timer");
        timer.minuteTime = minutes;
        timer.secondTime = seconds;
        finish().onTriggerEnter(scene.component<platform::BoxCollider>("Player"));
    }
    const DataRecord& board() { return scene.component<DataRecord>("Board"); }
    // The level played again, with the board it entered (an asset that lasts the process): a new play
    // starts with its finish volume unused.
    void playAgain() { finish().yetUse = false; }

    test::TestScene scene;
};

// Seconds are cut to whole ones, not rounded, and become hundredths: 1 min 59.99 s is 1 + 59 / 100
// = 1.59, and 0.4 s is 0.
TEST(WinConditionTimeTest, MinutesPlusWholeSecondsOverAHundred) {
    struct Case {
        int minutes;
        float seconds;
        float value;
    } cases[] = {{1, 59.99f, 1.59f}, {0, 7.5f, 0.07f}, {2, 35.7f, 2.35f}, {0, 0.4f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WinCondition::finishTime(c.minutes, c.seconds), c.value);
}

// Totals add up over both plays. The repeat adds 90 / 3 = 30 gold and 50 / 3 = 16 experience,
// rounded down, and the slightly faster time does not change that.
TEST_F(WinConditionTest, TheFirstFinishPaysInFullAndRepeatsPayAThird) {
    finishIn(1, 30.0f);
    EXPECT_EQ(Gold_manager::awardGold, 90);
    EXPECT_EQ(Xp_manager::awardValue, 50);
    EXPECT_TRUE(LevelComplete::boole[2]);
    EXPECT_TRUE(scene.component<Timer>("Timer").loseORwin);
    for (const char* shown : {"Win", "Fade", "Banner"})
        EXPECT_TRUE(scene.object(shown).activeSelf()) << shown;
    EXPECT_FALSE(scene.object("Pause").activeSelf());
    playAgain();
    finishIn(1, 20.0f);
    EXPECT_EQ(Gold_manager::awardGold, 90 + 30);
    EXPECT_EQ(Xp_manager::awardValue, 50 + 16);
    // Only the award lines of the log are compared, in order: AWARDING1 for the full payment,
    // AWARDING2 for the third.
    std::vector<std::string> awarding;
    for (const std::string& line : platform::Log::lines())
        if (line.rfind("AWARDING", 0) == 0) awarding.push_back(line);
    EXPECT_EQ(awarding, (std::vector<std::string>{"AWARDING1", "AWARDING2"}));
}

// The runner's slide body entering the volume after its main body (a slide begun on the finish line), or
// the main body coming back on there, is the same finish: it pays once and enters the board once.
TEST_F(WinConditionTest, ASecondEntryInTheSamePlayFinishesNothingMore) {
    finishIn(1, 30.0f);
    // A copy, since board() returns a reference and the rows would otherwise be compared with
    // themselves.
    const std::vector<float> rows = board().scoresTime;
    finishIn(1, 31.0f);
    finishIn(1, 32.0f);
    EXPECT_EQ(Gold_manager::awardGold, 90);
    EXPECT_EQ(Xp_manager::awardValue, 50);
    EXPECT_EQ(board().scoresTime, rows);
}

// A crash or a kill after the finish keeps it: the save is written at the finish, not at the next pause.
TEST_F(WinConditionTest, TheFinishItsAwardsAndItsTimeSurviveARestartWithoutAPause) {
    finishIn(1, 10.5f);
    ASSERT_TRUE(test::restartReadingTheSave());
    EXPECT_TRUE(LevelComplete::boole[2]);
    EXPECT_FLOAT_EQ(Xp_manager::records[1], 1.10f);
    EXPECT_EQ(Gold_manager::awardGold, 90);
    EXPECT_EQ(Xp_manager::awardValue, 50);
}

// Marking the level as done beforehand turns this first finish into a repeat, and 2 / 3 rounds
// down to 0.
TEST_F(WinConditionTest, ASmallAwardRepeatedAddsNothing) {
    scene.component<DataLvlCnvas>("Card").goldAward = 2;
    LevelComplete::boole[2] = true;
    finishIn(1, 0.0f);
    EXPECT_EQ(Gold_manager::awardGold, 0);
}

// The record holds the latest time, the board the best one. 1.05 enters between A at 0.5 and B at
// 1.2 and pushes C out of the three rows; the later 1.40 replaces the record but leaves the row
// and youIndex alone.
TEST_F(WinConditionTest, ASlowerRepeatOverwritesTheRecordButTheBoardKeepsTheFasterRow) {
    finishIn(1, 5.0f);
    EXPECT_FLOAT_EQ(Xp_manager::records[1], 1.05f);
    EXPECT_EQ(board().names, (std::vector<std::string>{"A", "YOU", "B"}));
    playAgain();
    finishIn(1, 40.0f);
    EXPECT_FLOAT_EQ(Xp_manager::records[1], 1.4f);
    EXPECT_EQ(board().names, (std::vector<std::string>{"A", "YOU", "B"}));
    EXPECT_FLOAT_EQ(board().scoresTime[1], 1.05f);
    EXPECT_EQ(finish().youIndex, 1);
}

// Level 1 is marked in boole[0] but must leave all four records at zero. Its 0.55 still takes the
// second row of the board, between 0.5 and 1.2.
TEST_F(WinConditionTest, LevelOneHasNoRecordEntryButEntersItsBoard) {
    finish().level = 1;
    finishIn(0, 55.0f);
    EXPECT_TRUE(LevelComplete::boole[0]);
    EXPECT_EQ(Xp_manager::records, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(board().names[1], "YOU");
}

// A collider of an object tagged Soul changes nothing on entry. The runner's collider leaving the
// volume disables its controller.
TEST_F(WinConditionTest, OnlyTheRunnerFinishesAndLeavingStopsIt) {
    finish().onTriggerEnter(scene.component<platform::BoxCollider>("Other"));
    EXPECT_EQ(Gold_manager::awardGold, 0);
    EXPECT_FALSE(scene.object("Win").activeSelf());
    finish().onTriggerExit(scene.component<platform::BoxCollider>("Player"));
    EXPECT_FALSE(scene.component<ZuzuzeController>("Player").enabled());
}

}  // namespace
