/*
 * Keeps awards that no counter has taken over in a small JSON file and moves them between that
 * file and the registry. A save writes both amounts, or removes the file when neither is above
 * zero. A restore adds the stored amounts to what is already pending, once per process. Failures
 * to write or read the file end in a log line and are not returned to the caller.
 */
#include "progression/PendingAwards.h"

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"

namespace {

// An amount that a run can have earned: not negative, and far below where adding it could overflow.
constexpr int kMostAwarded = std::numeric_limits<int>::max() / 4;

// A missing key counts as success and leaves out as the caller set it. Negative numbers,
// fractions, strings and amounts above kMostAwarded fail with a message in error.
bool readAmount(const nlohmann::json& document, const char* key, int& out, std::string& error) {
    const auto it = document.find(key);
    if (it == document.end()) return true;
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > kMostAwarded) {
        error = std::string("/") + key + " is not a whole amount from 0 to " + std::to_string(kMostAwarded);
        return false;
    }
    out = it->get<int>();
    return true;
}

}  // namespace

std::filesystem::path PendingAwards::path() {
    return platform::storage::dataDirectory() / fileName;
}

void PendingAwards::save() {
    const std::filesystem::path file = path();
    std::error_code ignored;
    if (Gold_manager::awardGold <= 0 && Xp_manager::awardValue <= 0) {
        if (platform::storage::fileExists(file)) std::filesystem::remove(file, ignored);
        return;
    }
    // One positive amount is enough to get here, so the other is raised to at least 0: gold 120
    // with experience -5 is stored as 120 and 0.
    const std::string text = nlohmann::json{{"awardGold", std::max(Gold_manager::awardGold, 0)},
                                            {"awardValue", std::max(Xp_manager::awardValue, 0)}}
                                 .dump() +
                             "\n";
    if (const auto dir = platform::storage::createDirectories(file.parent_path()); !dir) {
        platform::Log::info(dir.error);
        return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const auto result = platform::storage::replaceFile(file, {bytes, text.size()}); !result)
        platform::Log::info(result.error);
}

void PendingAwards::restore() {
    if (restored) return;
    // Set before any reading, so a failed attempt is not repeated and the amounts cannot be added
    // twice.
    restored = true;
    const std::filesystem::path file = path();
    if (!platform::storage::fileExists(file)) return;
    std::string error;
    const auto bytes = platform::storage::readFile(file, &error, 4096);
    if (!bytes) {
        platform::Log::info(error);
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // Both amounts are read into locals first, so a valid gold entry beside a bad experience entry
    // changes nothing in the registry.
    int gold = 0, experience = 0;
    if (document.is_discarded() || !document.is_object()) {
        error = "is not a JSON object";
    } else if (readAmount(document, "awardGold", gold, error) &&
               readAmount(document, "awardValue", experience, error)) {
        Gold_manager::awardGold += gold;
        Xp_manager::awardValue += experience;
        return;
    }
    platform::Log::info(file.string() + ": " + error + "; the awards in it are not paid");
}
