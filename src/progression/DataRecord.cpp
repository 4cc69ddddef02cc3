#include "progression/DataRecord.h"

#include <cmath>
#include <utility>

#include "platform/scene/ComponentRegistry.h"

void DataRecord::describe(platform::Schema<DataRecord>& s) {
    s.field("names", &DataRecord::names)
        .field("scoresTime", &DataRecord::scoresTime)
        .field("levelNumber", &DataRecord::levelNumber);
}

void DataRecord::awake() {
    designedNames_ = names;
    designedScores_ = scoresTime;
}

void DataRecord::restoreDesigned() {
    names = designedNames_;
    scoresTime = designedScores_;
}

int DataRecord::youRow() const {
    return rowOf(playerName);
}

int DataRecord::rowOf(const std::string& name) const {
    for (std::size_t i = 0; i < rows(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

bool DataRecord::playerFirst() const {
    for (std::size_t i = 0; i < rows(); ++i)
        if (names[i] != assistedPlayerName) return names[i] == playerName;
    return false;
}

bool DataRecord::insertTime(float time, bool assisted) {
    // 0 marks an empty row; any other time, a stored one below 0 too, enters by the rule, but one that is
    // not a number or endless would hold the top for good
    if (time == 0.0f || !std::isfinite(time)) return false;
    const std::size_t n = rows();
    const char* name = assisted ? assistedPlayerName : playerName;
    const int you = rowOf(name);
    if (you < 0) {
        std::size_t j = 0;
        while (j < n && scoresTime[j] < time && scoresTime[j] != 0.0f) ++j;
        if (j == n || scoresTime[j] == time) return false;
        placePlayer(j, n - 1, time, name);
        return true;
    }
    const std::size_t y = static_cast<std::size_t>(you);
    if (!(time < scoresTime[y])) return false;
    // rows with an equal time stay ahead of the player; empty rows are passed over
    std::size_t j = 0;
    while (j < y && !(scoresTime[j] > time)) ++j;
    placePlayer(j, y, time, name);
    return true;
}

void DataRecord::placePlayer(std::size_t from, std::size_t to, float time, const char* name) {
    for (std::size_t k = to; k > from; --k) {
        scoresTime[k] = scoresTime[k - 1];
        names[k] = std::move(names[k - 1]);
    }
    scoresTime[from] = time;
    names[from] = name;
}

SOULRUN_COMPONENT(DataRecord)
