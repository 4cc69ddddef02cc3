/*
 * Moves unpaid gold and experience between the registry and a small JSON file while holding the
 * save file's lock. The restored flag decides the direction: once the file's amounts have joined
 * the registry, save simply writes the registry's amounts over the file. Before that, save either
 * restores first or, when the registry may not be saved, adds the registry's amounts to the file
 * and clears them. Reading keeps whatever amounts are valid and collects a description of the
 * damage, which is reported to the player.
 */
#include "progression/PendingAwards.h"

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/FileStore.h"
#include "progression/Gold_manager.h"
#include "progression/SaveFile.h"
#include "progression/SaveLoadManager.h"
#include "progression/SaveNotice.h"
#include "progression/Xp_manager.h"

namespace {

namespace storage = platform::storage;

// An amount that a run can have earned: not negative, and far below where adding it could overflow.
constexpr int kMostAwarded = std::numeric_limits<int>::max() / 4;
// Ample for the single short object with two numbers that write produces.
constexpr std::size_t kReadLimit = 4096;

struct Amounts {
    int gold = 0;
    int experience = 0;

    bool any() const { return gold > 0 || experience > 0; }
};

// What the file holds: the amounts that read, and what is wrong with the rest (empty when nothing is).
struct Stored {
    Amounts amounts;
    std::string damage;
    bool regularFile = true;
};

// A missing key leaves the amount at 0 and is not damage. A bad value also leaves it at 0 but is
// noted, so one bad entry does not cost the other: awardGold 50 with awardValue -3 yields 50 gold,
// 0 experience and a note on /awardValue. The range is checked as long long, before narrowing to
// int.
void readAmount(const nlohmann::json& document, const char* key, int& out, std::string& damage) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= kMostAwarded) {
        out = it->get<int>();
        return;
    }
    if (!damage.empty()) damage += ", ";
    damage += std::string("/") + key + " is not a whole amount from 0 to " + std::to_string(kMostAwarded);
}

// Returns nothing when there is no entry at the path. An entry that cannot be used still gives a
// Stored, with zero amounts and its damage filled in, so callers can tell the two cases apart.
std::optional<Stored> readStored(const std::filesystem::path& file) {
    const std::string kind = storage::entryKind(storage::FileSystem::posix(), file);
    if (kind.empty()) return std::nullopt;
    Stored stored;
    if (kind != "regular file") {
        stored.regularFile = false;
        stored.damage = "it is a " + kind + ", not a regular file";
        return stored;
    }
    std::string error;
    const auto bytes = storage::readFile(file, &error, kReadLimit);
    if (!bytes) {
        stored.damage = error;
        return stored;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    const nlohmann::json document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        stored.damage = "it is not a JSON object";
        return stored;
    }
    readAmount(document, "awardGold", stored.amounts.gold, stored.damage);
    readAmount(document, "awardValue", stored.amounts.experience, stored.damage);
    return stored;
}

std::string amountsText(const Amounts& amounts) {
    return std::to_string(amounts.gold) + " gold and " + std::to_string(amounts.experience) + " experience";
}

// A damaged file is moved out of the way of the next write, so that what could not be read stays for
// the player to keep; one that is not a regular file is left where it is, and no write replaces it.
void setAsideDamaged(const std::filesystem::path& file, const Stored& stored) {
    const std::string line = "Awards file " + file.string() + " is damaged (" + stored.damage + ")";
    if (!stored.regularFile) {
        SaveNotice::report(line + "; it is left alone and no awards are kept in it",
                           "Your awards file " + file.string() +
                               " is not a file: move it away so that "
                               "awards can be kept.");
        return;
    }
    // Done before reporting, because the player's message depends on whether a copy was kept and
    // under which name.
    const storage::KeptAside kept = storage::keepAside(file);
    if (!kept.ok) {
        SaveNotice::report(
            line + " and " + kept.error + "; paid what reads of it: " + amountsText(stored.amounts),
            "Some of your awards could not be read, and " + file.string() + " could not be kept aside.");
        return;
    }
    SaveNotice::report(line + "; paid what reads of it (" + amountsText(stored.amounts) +
                           ") and kept it as " + kept.copy.string(),
                       "Some of your awards could not be read. What could be read was paid, and the file was "
                       "kept as " +
                           kept.copy.string() + ".");
}

// Returns false so that a failing caller can report and fail in one statement.
bool tellNotKept(const std::string& error) {
    SaveNotice::report("Awards file not written: " + error,
                       "This run's awards could not be kept for the next start: " + error);
    return false;
}

bool write(const std::filesystem::path& file, const Amounts& amounts) {
    // Nothing pending is stored as no file at all; leaving the old one would pay its amounts again
    // at the next start.
    if (!amounts.any()) {
        if (storage::entryKind(storage::FileSystem::posix(), file) == "regular file")
            std::filesystem::remove(file);
        return true;
    }
    const std::string text =
        nlohmann::json{{"awardGold", amounts.gold}, {"awardValue", amounts.experience}}.dump() + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const auto result = storage::replaceFile(file, {bytes, text.size()}); !result)
        return tellNotKept(result.error);
    return true;
}

// A negative amount counts as nothing pending: -200 gold and 50 experience give 0 and 50.
Amounts pendingInRegistry() {
    return {std::max(Gold_manager::awardGold, 0), std::max(Xp_manager::awardValue, 0)};
}

// Adds the registry's pending awards to what the file holds; they leave the registry once they are in it.
bool addToFile(const std::filesystem::path& file) {
    Amounts total = pendingInRegistry();
    if (!total.any()) return true;
    if (const std::optional<Stored> stored = readStored(file)) {
        if (!stored->damage.empty()) setAsideDamaged(file, *stored);
        if (!stored->regularFile) return tellNotKept(file.string() + " is not a regular file");
        // Stored amounts are at most 536870911, so ordinary sums stay within int before the cap:
        // 500000000 pending and 500000000 stored add up to 1000000000 and are written as
        // 536870911.
        total.gold = std::min(total.gold + stored->amounts.gold, kMostAwarded);
        total.experience = std::min(total.experience + stored->amounts.experience, kMostAwarded);
    }
    // The registry is cleared only after the write succeeds, so a failure leaves the awards there
    // for another try. Clearing also stops a double count: 30 pending and 20 stored write 50, and
    // the next save finds nothing to add.
    if (!write(file, total)) return false;
    Gold_manager::awardGold = 0;
    Xp_manager::awardValue = 0;
    return true;
}

}  // namespace

std::filesystem::path PendingAwards::path() {
    return storage::dataDirectory() / fileName;
}

std::optional<storage::FileLock> PendingAwards::lock(std::string* error) {
    return progression::SaveFile(storage::dataDirectory()).lock(error);
}

// The caller must already hold the lock. The flag is set even when the file is missing or damaged,
// since from then on the registry is what save writes. Amounts are added, not assigned, so awards
// already pending survive: 30 in the registry and 20 in the file make 50.
void PendingAwards::restoreLocked() {
    restored = true;
    const std::optional<Stored> stored = readStored(path());
    if (!stored) return;
    if (!stored->damage.empty()) setAsideDamaged(path(), *stored);
    Gold_manager::awardGold += stored->amounts.gold;
    Xp_manager::awardValue += stored->amounts.experience;
}

bool PendingAwards::save() {
    std::string error;
    const std::optional<storage::FileLock> held = lock(&error);
    // The lock is held until the function returns, so reading, merging and writing happen as one
    // step for those who take it. Failing to get it counts as a failure only if there are awards
    // to lose.
    if (!held) return pendingInRegistry().any() ? tellNotKept(error) : true;
    if (!restored) {
        // the registry is saved over the save file: what the awards file holds joins the registry first
        if (!SaveLoadManager::safeToSave()) return addToFile(path());
        restoreLocked();
    }
    return write(path(), pendingInRegistry());
}

void PendingAwards::restore() {
    if (restored) return;
    std::string error;
    const std::optional<storage::FileLock> held = lock(&error);
    // The restored flag stays false here, so a later restore or save can still bring the file's
    // amounts in.
    if (!held) {
        SaveNotice::report("Awards file " + path().string() + " not read: " + error,
                           "Your awards could not be read: " + error + ". They are kept for the next start.");
        return;
    }
    restoreLocked();
}

// The same test picks the path in save: while it fails and nothing has been restored, pending
// awards go into the file.
bool PendingAwards::payable() {
    return SaveLoadManager::safeToSave();
}
