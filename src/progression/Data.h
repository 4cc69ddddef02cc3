#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The snapshot of the game state registry that the save file holds, field for field in the file's order.
// A default-made record holds what a fresh registry holds: what the first start of the game saves.
class Data {
  public:
    int currentGold = 0;
    // Pending rewards are never saved: always written as 0 and ignored on load.
    int awardGold = 0;
    int minutes = 0;
    int seconds = 0;
    int revival = 0;
    int stamina = 0;
    int awardValue = 0;
    int Xp = 0;
    int levelNum = 0;
    int inBetweenValue = 0;
    int maxValue = 0;
    float fillAmount = 0.0f;
    int ArenaRecord = 0;
    bool ads = false;
    // Holds the registry's `Xp_manager::firstTime`.
    bool firstPlay = true;
    int timesToShowAds = 0;
    bool levelComplete1 = false;
    bool levelComplete2 = false;
    bool levelComplete3 = false;
    bool levelComplete4 = false;
    float recrods1 = 0.0f;
    float recrods2 = 0.0f;
    float recrods3 = 0.0f;
    float recrods4 = 0.0f;

    static constexpr std::size_t fieldCount = 24;

    // Takes the snapshot of the registry.
    static Data fromRegistry();
    // Copies the fields into the registry in file order, skipping the pending rewards.
    void applyToRegistry() const;

    // Calls visit(name, field) for every field in file order; the names are the members' names in the file.
    template <class Record, class Visit>
    static void forEachField(Record& data, Visit&& visit) {
        visit("currentGold", data.currentGold);
        visit("awardGold", data.awardGold);
        visit("minutes", data.minutes);
        visit("seconds", data.seconds);
        visit("revival", data.revival);
        visit("stamina", data.stamina);
        visit("awardValue", data.awardValue);
        visit("Xp", data.Xp);
        visit("levelNum", data.levelNum);
        visit("inBetweenValue", data.inBetweenValue);
        visit("maxValue", data.maxValue);
        visit("fillAmount", data.fillAmount);
        visit("ArenaRecord", data.ArenaRecord);
        visit("ads", data.ads);
        visit("firstPlay", data.firstPlay);
        visit("timesToShowAds", data.timesToShowAds);
        visit("levelComplete1", data.levelComplete1);
        visit("levelComplete2", data.levelComplete2);
        visit("levelComplete3", data.levelComplete3);
        visit("levelComplete4", data.levelComplete4);
        visit("recrods1", data.recrods1);
        visit("recrods2", data.recrods2);
        visit("recrods3", data.recrods3);
        visit("recrods4", data.recrods4);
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
