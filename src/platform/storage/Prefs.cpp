/*
 * Mirrors a JSON file of integers in one map shared by the whole process. Each accessor goes
 * through loaded(), which reads the file on first use or when its path has changed and otherwise
 * hands back the map already held. The mutators edit that map and then call save(), which writes
 * the entire map out while holding the folder's lock. Failures are logged and never thrown to the
 * caller by hand, so play continues with whatever is in memory.
 */
#include "platform/storage/Prefs.h"

#include <limits>
#include <map>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/FileStore.h"

namespace platform::storage {

namespace {

// `values` mirrors the file at `loadedFrom` only while `loaded` is true; with the flag down, the
// next access rebuilds it.
struct Store {
    std::filesystem::path loadedFrom;
    bool loaded = false;
    std::map<std::string, int, std::less<>> values;
};

Store& store() {
    static Store s;
    return s;
}

// The integers of a preferences document, or the reason it is not one.
bool parse(const std::vector<std::uint8_t>& bytes, std::map<std::string, int, std::less<>>& out,
           std::string& why) {
    // The final false turns parse exceptions off, so malformed text comes back as a discarded
    // value to test for.
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) {
        why = "not JSON";
        return false;
    }
    if (!doc.is_object()) {
        why = "not an object of integers";
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        // The kind is tested first because get() throws on a string. The range test then refuses
        // 2147483648, which get<int>() would narrow silently; 3.0 is refused too, being a float.
        const bool fits = value.is_number_integer() &&
                          value.get<long long>() >= std::numeric_limits<int>::min() &&
                          value.get<long long>() <= std::numeric_limits<int>::max();
        if (!fits) {
            why = "the value of \"" + key + "\" is not an integer";
            // One bad value rejects the whole document, though `out` may already hold earlier
            // keys; loaded() therefore parses into a temporary map.
            return false;
        }
        out[key] = value.get<int>();
    }
    return true;
}

void setAside(const std::filesystem::path& path, const std::string& why) {
    std::filesystem::path bad = path;
    // += extends the file name itself, where /= would name a child of it.
    bad += ".bad";
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    if (ec)
        Log::info("Preferences file " + path.string() + " is unreadable (" + why +
                  ") and could not be kept as " + bad.string() + " (" + ec.message() +
                  "); going on with empty preferences");
    else
        Log::info("Preferences file " + path.string() + " is unreadable (" + why + "); kept it as " +
                  bad.string() + " and going on with empty preferences");
}

Store& loaded() {
    Store& s = store();
    const std::filesystem::path path = Prefs::file();
    if (s.loaded && s.loadedFrom == path) return s;
    // Set before reading, so a file that fails to read is not tried and logged again at every
    // access.
    s.loaded = true;
    s.loadedFrom = path;
    s.values.clear();
    if (!fileExists(path)) return s;
    std::string error;
    const auto bytes = readFile(path, &error);
    if (!bytes) {
        Log::info("Preferences file not read: " + error + "; going on with empty preferences");
        return s;
    }
    std::string why;
    std::map<std::string, int, std::less<>> values;
    if (parse(*bytes, values, why))
        s.values = std::move(values);
    else
        setAside(path, why);
    return s;
}

}  // namespace

std::filesystem::path Prefs::file() {
    return dataDirectory() / fileName;
}

int Prefs::getInt(std::string_view key, int defaultValue) {
    const Store& s = loaded();
    // std::less<> lets the map be searched by string_view without building a string.
    auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

std::map<std::string, int, std::less<>> Prefs::entries() {
    return loaded().values;
}

bool Prefs::hasKey(std::string_view key) {
    return loaded().values.contains(key);
}

void Prefs::setInt(std::string_view key, int value) {
    Store& s = loaded();
    auto it = s.values.find(key);
    // An unchanged value costs no write, but an absent key is stored even when the value is 0.
    if (it != s.values.end() && it->second == value) return;
    s.values[std::string(key)] = value;
    save();
}

void Prefs::deleteKey(std::string_view key) {
    Store& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    save();
}

void Prefs::deleteAll() {
    Store& s = loaded();
    if (s.values.empty()) return;
    s.values.clear();
    save();
}

bool Prefs::save() {
    const Store& s = loaded();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) doc[key] = value;
    const std::string text = doc.dump(2) + "\n";
    const std::filesystem::path path = file();
    // The folder has to exist first, since the lock file lives in it.
    if (const FileResult made = createDirectories(path.parent_path()); !made) {
        Log::info("Preferences not written: " + made.error);
        return false;
    }
    std::string lockError;
    // `held` stays in scope until the function returns, so the replace below happens under the
    // lock.
    const std::optional<FileLock> held =
        FileLock::acquire(path.parent_path() / dataFolderLockName, &lockError);
    if (!held) {
        Log::info("Preferences not written: " + lockError);
        return false;
    }
    const FileResult written =
        replaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written) {
        Log::info("Preferences not written: " + written.error);
        return false;
    }
    return true;
}

void Prefs::reload() {
    // Only the flag drops here; loaded() clears the old values when it next runs.
    store().loaded = false;
}

}  // namespace platform::storage
