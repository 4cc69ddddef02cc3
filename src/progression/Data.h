#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Xp_manager.h"

// The save file's fields, in the file's order: X(name in the file, registry holder, holder's field, entry
// of it or nothing, how it is kept). Saved fields are written from the registry and read back into it;
// Pending ones (the awards not taken over yet) are written as their value at process start, 0, and never
// read back. This list makes the record's members, their visit in file order and the copies from and to
// the registry; the file's layout follows from it, so an entry changes the save file.
#define SOULRUN_SAVE_FILE_FIELDS(X)                        \
    X(currentGold, Gold_manager, currentGold, , Saved)     \
    X(awardGold, Gold_manager, awardGold, , Pending)       \
    X(minutes, Gold_manager, minutes, , Saved)             \
    X(seconds, Gold_manager, seconds, , Saved)             \
    X(revival, Gold_manager, revival, , Saved)             \
    X(stamina, Gold_manager, stamina, , Saved)             \
    X(awardValue, Xp_manager, awardValue, , Pending)       \
    X(Xp, Xp_manager, Xp, , Saved)                         \
    X(levelNum, Xp_manager, levelNum, , Saved)             \
    X(inBetweenValue, Xp_manager, inBetweenValue, , Saved) \
    X(maxValue, Xp_manager, maxValue, , Saved)             \
    X(fillAmount, Xp_manager, fillAmount, , Saved)         \
    X(ArenaRecord, Xp_manager, ArenaRecord, , Saved)       \
    X(ads, Xp_manager, ads, , Saved)                       \
    X(firstPlay, Xp_manager, firstTime, , Saved)           \
    X(timesToShowAds, Xp_manager, timesToShowAds, , Saved) \
    X(levelComplete1, LevelComplete, boole, [0], Saved)    \
    X(levelComplete2, LevelComplete, boole, [1], Saved)    \
    X(levelComplete3, LevelComplete, boole, [2], Saved)    \
    X(levelComplete4, LevelComplete, boole, [3], Saved)    \
    X(recrods1, Xp_manager, records, [0], Saved)           \
    X(recrods2, Xp_manager, records, [1], Saved)           \
    X(recrods3, Xp_manager, records, [2], Saved)           \
    X(recrods4, Xp_manager, records, [3], Saved)

#define SOULRUN_SAVE_FILE_MEMBER(file, holder, field, entry, kept) \
    std::remove_cvref_t<decltype(holder::field entry)> file = holder::Initial{}.field entry;
#define SOULRUN_SAVE_FILE_COUNT(file, holder, field, entry, kept) +1
#define SOULRUN_SAVE_FILE_VISIT(file, holder, field, entry, kept) visit(#file, data.file);

// The snapshot of the game state registry that the save file holds, field for field in the file's order.
// A default-made record holds what a fresh registry holds: what the first start of the game saves.
class Data {
  public:
    SOULRUN_SAVE_FILE_FIELDS(SOULRUN_SAVE_FILE_MEMBER)

    static constexpr std::size_t fieldCount = 0 SOULRUN_SAVE_FILE_FIELDS(SOULRUN_SAVE_FILE_COUNT);

    // Takes the snapshot of the registry.
    static Data fromRegistry();
    // Copies the fields into the registry in file order, skipping the pending rewards.
    void applyToRegistry() const;

    // Calls visit(name, field) for every field in file order; the names are the members' names in the file.
    template <class Record, class Visit>
    static void forEachField(Record& data, Visit&& visit) {
        SOULRUN_SAVE_FILE_FIELDS(SOULRUN_SAVE_FILE_VISIT)
    }

    bool operator==(const Data&) const = default;
};

namespace progression {

// Every save file has this length; the field values begin at valuesOffset.
inline constexpr std::size_t saveFileSize = 487;
inline constexpr std::size_t valuesOffset = 408;

// The save file's bytes: a binary serialization stream (MS-NRBF) of one `Data` object.
std::vector<std::uint8_t> encode(const Data& data);

// Reads exactly the stream that encode writes, with any field values. Anything else yields nothing, with
// `*error` saying what is wrong and at which byte.
std::optional<Data> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace progression
