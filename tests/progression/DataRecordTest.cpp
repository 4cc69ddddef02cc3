/*
 * Checks how a time enters a leaderboard kept as two parallel lists, one of names and one of
 * times. A test fills the lists directly, calls insertTime and compares both lists with the
 * expected ones, so a name that moves without its time is caught. The player's row is recognised
 * by the name "YOU", and a finish with an assist on has a row name of its own. The board's length
 * stays fixed: a new row pushes the last one off, and a row with a time of 0 counts as empty.
 */
#include "progression/DataRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Times = std::vector<float>;

// The two lists are matched by index: names[i] belongs to times[i]. An empty row is an empty name
// with a time of 0.
struct Board {
    Names names;
    Times times;
};

// Ten filled rows, fastest first, with no "YOU" among them. The expected boards below are written
// out against this order, so a change to a name or time here means reworking the cases.
const Names kTen = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"};
const Times kTenTimes = {1.05f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f, 4.0f};

// One insertion: the board before it, the time entered, the board expected after it, and whether
// insertTime should report a change.
struct Case {
    const char* name;
    Board before;
    float time;
    Board after;
    bool changed;
};

// Overwrites one row of the standard board and does not sort, so the time has to fit between its
// neighbours. Index 6 takes the place of Gus, between Fay at 2.3 and Hal at 3.0, which 2.45 and
// 2.4 both satisfy.
Board withPlayerAt(std::size_t index, float time) {
    Board b{kTen, kTenTimes};
    b.names[index] = "YOU";
    b.times[index] = time;
    return b;
}

// A refused time must leave both lists untouched as well as return false, which is why the
// refusing cases repeat the same board before and after.
TEST(DataRecordTest, PlayerTimeEntersByTheInsertionRule) {
    // Ties depend on whether YOU already has a row. Without one, 2.1 equals Eve's time and nothing
    // changes; with YOU in row 6, 1.4 equals Cid's time and YOU lands right behind Cid in row 3.
    // Zeros are empty rows and not fast times: 2.0 goes behind Bob's 1.3 into row 2, although the
    // rows after it hold 0.
    const Case cases[] = {
        {"full board without YOU: between rows 3 and 4 takes 4, the last row drops off",
         {kTen, kTenTimes},
         1.59f,
         {{"Ann", "Bob", "Cid", "Dan", "YOU", "Eve", "Fay", "Gus", "Hal", "Ivy"},
          {1.05f, 1.2f, 1.4f, 1.55f, 1.59f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f}},
         true},
        {"an equal time already on the board keeps its place",
         {kTen, kTenTimes},
         2.1f,
         {kTen, kTenTimes},
         false},
        {"slower than every row stays out", {kTen, kTenTimes}, 4.01f, {kTen, kTenTimes}, false},
        {"fastest of all takes the top",
         {kTen, kTenTimes},
         0.59f,
         {{"YOU", "Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy"},
          {0.59f, 1.05f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f}},
         true},
        {"slower than the two filled rows takes the first empty one",
         {{"Ann", "Bob", "", "", "", "", "", "", "", ""}, {1.0f, 1.3f, 0, 0, 0, 0, 0, 0, 0, 0}},
         2.0f,
         {{"Ann", "Bob", "YOU", "", "", "", "", "", "", ""}, {1.0f, 1.3f, 2.0f, 0, 0, 0, 0, 0, 0, 0}},
         true},
        {"YOU at 6 beaten between rows 0 and 1 moves to 1, rows 1 to 5 move down, 7 to 9 stay",
         withPlayerAt(6, 2.45f),
         1.1f,
         {{"Ann", "YOU", "Bob", "Cid", "Dan", "Eve", "Fay", "Hal", "Ivy", "Jon"},
          {1.05f, 1.1f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 3.0f, 3.2f, 4.0f}},
         true},
        {"YOU already holding the same time", withPlayerAt(6, 2.45f), 2.45f, withPlayerAt(6, 2.45f), false},
        {"YOU holding a faster time", withPlayerAt(6, 2.45f), 2.5f, withPlayerAt(6, 2.45f), false},
        {"YOU improving without passing anyone keeps its row", withPlayerAt(6, 2.45f), 2.4f,
         withPlayerAt(6, 2.4f), true},
        {"rows with an equal time stay ahead of YOU",
         withPlayerAt(6, 2.45f),
         1.4f,
         {{"Ann", "Bob", "Cid", "YOU", "Dan", "Eve", "Fay", "Hal", "Ivy", "Jon"},
          {1.05f, 1.2f, 1.4f, 1.4f, 1.55f, 2.1f, 2.3f, 3.0f, 3.2f, 4.0f}},
         true},
        {"YOU ahead of the empty rows improves in its own row",
         {{"Ann", "YOU", "", ""}, {1.0f, 2.0f, 0, 0}},
         1.5f,
         {{"Ann", "YOU", "", ""}, {1.0f, 1.5f, 0, 0}},
         true},
        {"no time is no entry", {kTen, kTenTimes}, 0.0f, {kTen, kTenTimes}, false},
        {"a negative stored time enters by the rule like any other, ahead of every row",
         {kTen, kTenTimes},
         -1.0f,
         {{"YOU", "Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy"},
          {-1.0f, 1.05f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f}},
         true},
        {"a time that is not a number is no entry",
         {kTen, kTenTimes},
         std::nanf(""),
         {kTen, kTenTimes},
         false},
        {"an endless time is no entry",
         {{"Ann", "", ""}, {1.0f, 0, 0}},
         std::numeric_limits<float>::infinity(),
         {{"Ann", "", ""}, {1.0f, 0, 0}},
         false},
        {"nor one endlessly fast", withPlayerAt(6, 2.45f), -std::numeric_limits<float>::infinity(),
         withPlayerAt(6, 2.45f), false},
        {"an empty board stays empty", {{}, {}}, 1.0f, {{}, {}}, false},
    };
    // A new board is built for each case, so no insertion carries over into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataRecord board;
        board.names = c.before.names;
        board.scoresTime = c.before.times;
        EXPECT_EQ(board.insertTime(c.time), c.changed);
        // Exact comparison of floats works because the times are only moved between rows and never
        // calculated. It would also expose a stored NaN, since NaN equals nothing, itself
        // included.
        EXPECT_EQ(board.names, c.after.names);
        EXPECT_EQ(board.scoresTime, c.after.times);
    }
}

// With three names and two times only rows 0 and 1 count. The 1.5 goes between Ann at 1.0 and Bob
// at 2.0, so Bob drops off the end of the two rows. The third name lies beyond them and is left
// alone, which is why "YOU" appears twice afterwards.
TEST(DataRecordTest, RowsAreTheShorterOfNamesAndTimes) {
    DataRecord board;
    board.names = {"Ann", "Bob", "YOU"};
    board.scoresTime = {1.0f, 2.0f};
    EXPECT_EQ(board.rows(), 2u);
    EXPECT_EQ(board.youRow(), -1);  // the name without a time is no row
    EXPECT_TRUE(board.insertTime(1.5f));
    EXPECT_EQ(board.names, (Names{"Ann", "YOU", "YOU"}));
    EXPECT_EQ(board.scoresTime, (Times{1.0f, 1.5f}));
}

// A finish with an assist on enters under a row name of its own by the same rule; "YOU" stays where it is,
// and first place goes to the first row that is not an assisted one.
TEST(DataRecordTest, AssistedTimesHaveARowOfTheirOwnThatNeverHoldsFirstPlace) {
    // Taken from DataRecord and not spelled out, so the cases hold whatever the row name is.
    const std::string assisted = DataRecord::assistedPlayerName;
    // Several finishes entered one after another on one board; only the final board and the answer
    // to who holds first place are compared.
    struct AssistCase {
        const char* name;
        Names before;
        Times beforeTimes;
        std::vector<std::pair<float, bool>> times;  // entered in this order, true for assisted
        Names after;
        Times afterTimes;
        bool playerFirst;
    } cases[] = {
        {"an assisted time at the top leaves the designer's best first",
         {"Ann", "Bob", "Cid"},
         {1.0f, 2.0f, 3.0f},
         {{0.5f, true}},
         {assisted, "Ann", "Bob"},
         {0.5f, 1.0f, 2.0f},
         false},
        {"YOU first behind an assisted row holds first place",
         {"Ann", "Bob", "Cid"},
         {1.0f, 2.0f, 3.0f},
         {{0.9f, false}, {0.5f, true}},
         {assisted, "YOU", "Ann"},
         {0.5f, 0.9f, 1.0f},
         true},
        {"a faster plain time passes the assisted row",
         {"Ann", "Bob", "Cid"},
         {1.0f, 2.0f, 3.0f},
         {{0.5f, true}, {0.4f, false}},
         {"YOU", assisted, "Ann"},
         {0.4f, 0.5f, 1.0f},
         true},
        {"an assisted row improves in place and pushes no one off",
         {"Ann", "Bob", "Cid", "Dan"},
         {1.0f, 2.0f, 3.0f, 4.0f},
         {{2.5f, true}, {1.5f, true}},
         {"Ann", assisted, "Bob", "Cid"},
         {1.0f, 1.5f, 2.0f, 3.0f},
         false},
        {"a slower assisted time leaves the assisted row as it is",
         {"Ann", "Bob"},
         {1.0f, 2.0f},
         {{0.5f, true}, {0.7f, true}},
         {assisted, "Ann"},
         {0.5f, 1.0f},
         false},
        {"a board of assisted rows alone has no first place",
         {"Ann"},
         {1.0f},
         {{0.5f, true}},
         {assisted},
         {0.5f},
         false},
        {"plain YOU at the top holds it",
         {"Ann", "Bob"},
         {1.0f, 2.0f},
         {{0.5f, false}},
         {"YOU", "Ann"},
         {0.5f, 1.0f},
         true},
    };
    // In the case that improves in place, 2.5 first enters behind Bob at 2.0 and pushes Dan off
    // the four rows. The 1.5 then lifts the assisted row from row 2 to row 1: Bob moves down into
    // the row it left, and Cid stays in row 3.
    for (const AssistCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataRecord board;
        board.names = c.before;
        board.scoresTime = c.beforeTimes;
        // The results are not looked at here because some entries are meant to be refused, such as
        // the assisted 0.7 after an assisted 0.5.
        for (const auto& [time, withAssist] : c.times) board.insertTime(time, withAssist);
        EXPECT_EQ(board.names, c.after);
        EXPECT_EQ(board.scoresTime, c.afterTimes);
        EXPECT_EQ(board.playerFirst(), c.playerFirst);
    }
}

}  // namespace
