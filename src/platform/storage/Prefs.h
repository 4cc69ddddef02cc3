#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform::storage {

// The preferences store: integers by key, kept in "prefs.json" in the data directory. The file is read at
// the first use (and again when the data directory changes). Every change is written at once with an
// atomic replace under the data folder's lock, so an answer the player gave survives a crash; save()
// writes on request as well.
// A corrupt file is set aside as "prefs.json.bad" with one log line, and the game goes on with empty
// preferences.
class Prefs {
  public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setInt(std::string_view key, int value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Every key with its value, in key order (for state dumps).
    static std::map<std::string, int, std::less<>> entries();
    // Writes the store to its file; false, with one log line, when it cannot be written.
    static bool save();
    // Forgets what was read, so that the next use reads the file again (tests, a new data directory).
    static void reload();

    static constexpr const char* fileName = "prefs.json";
    static std::filesystem::path file();
};

}  // namespace platform::storage

namespace platform {
using storage::Prefs;
}
