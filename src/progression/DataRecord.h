#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// One story level's leaderboard, best row first, as the designer prepared it; the player's row is "YOU".
// Changes made during play last until the process ends.
class DataRecord : public platform::Component {
  public:
    static void describe(platform::Schema<DataRecord>& s);

    static constexpr const char* playerName = "YOU";
    // The player's row of a finish made with an assist on (a slower game, prompts kept): a row of its own
    // beside "YOU", entered by the same rule, shown as "YOU" with a small "assist" tag. It never counts for
    // first place.
    static constexpr const char* assistedPlayerName = "YOU (assist)";

    std::vector<std::string> names;
    // Parallel to `names`, ascending; minutes + whole seconds / 100, 0 for an empty row.
    std::vector<float> scoresTime;
    int levelNumber = 0;

    // Rows that have both a name and a time.
    std::size_t rows() const { return names.size() < scoresTime.size() ? names.size() : scoresTime.size(); }
    // The first row named "YOU", or -1.
    int youRow() const;
    // The first row named `name`, or -1.
    int rowOf(const std::string& name) const;
    // Whether the player holds first place among the rows that count: the first row that is not an
    // assisted one is "YOU".
    bool playerFirst() const;
    // Enters the player's time `time` by the board's rule: without a "YOU" row it takes the place of the
    // first slower or empty row and pushes the last row off (an equal time already there keeps its place);
    // with one, only a strictly faster time moves the player up, and no other row drops off. Returns
    // whether the board changed. Times that are not above 0 are no times and change nothing.
    // An assisted time enters the same way under assistedPlayerName, leaving "YOU" where it is.
    bool insertTime(float time, bool assisted = false);

    void awake() override;
    // Puts back the rows the designer prepared (a reset of progress takes the player's times off).
    void restoreDesigned();

  private:
    std::vector<std::string> designedNames_;
    std::vector<float> designedScores_;
    // Moves rows [from, to) one place down over row `to`, then puts the player at `from`.
    void placePlayer(std::size_t from, std::size_t to, float time, const char* name);
};
