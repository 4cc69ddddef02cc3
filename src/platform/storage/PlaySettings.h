#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The settings file is small: one larger than this is refused unread.
inline constexpr std::size_t kMaxConfigFileBytes = 64 * 1024;

// How the player wants the game to play and read, kept in the configuration folder's "config.json" beside
// the advertising settings, as the keys "gameSpeed" (percent: 100, 90, 80, 70 or 60), "keepPrompts",
// "reduceMotion" (true or false) and "textSize" (percent: 100, 125 or 150). A key that is missing keeps
// its default. A slower game or prompts kept for good are assists: a finish made with one is marked on
// the level's board and does not count for the next level's first-place lock.
struct PlaySettings {
    static constexpr int kGameSpeeds[] = {100, 90, 80, 70, 60};
    static constexpr int kTextSizes[] = {100, 125, 150};

    int gameSpeed = 100;
    bool keepPrompts = false;
    bool reduceMotion = false;
    int textSize = 100;

    bool assisted() const { return gameSpeed != 100 || keepPrompts; }
    float timeScale() const { return static_cast<float>(gameSpeed) / 100.0f; }
    float textScale() const { return static_cast<float>(textSize) / 100.0f; }

    // The settings the game runs with.
    static PlaySettings& current();
    // The file they are kept in; empty (the default) keeps them in memory only, as tests and the web page
    // before its storage is known.
    static std::filesystem::path& file();

    // Whether `key` is one of the keys above (the advertising settings' reader lets them pass).
    static bool isKey(std::string_view key);

    // The next value of a cycling switch: 100 → 90 → ... → 60 → 100; 100 → 125 → 150 → 100.
    static int nextGameSpeed(int speed);
    static int nextTextSize(int size);

    bool operator==(const PlaySettings&) const = default;
};

// The keys above from a settings text; `name` names it in the error. Other keys are left to their own
// readers. A value of the wrong kind or out of its list gives the defaults and one line in `error`.
PlaySettings parsePlaySettings(std::string_view text, const std::string& name, std::string& error);

// The same for a file: a missing one gives the defaults and no error; a FIFO, a device, a folder or a file
// over kMaxConfigFileBytes is refused unread.
PlaySettings readPlaySettings(const std::filesystem::path& file, std::string& error);

// Writes the keys above into the file, keeping every other key it holds, by atomic replace. A file that
// is there but does not read as a JSON object (damaged, too large, not a regular file) is left as it is:
// false, with the line in `error`.
bool writePlaySettings(const std::filesystem::path& file, const PlaySettings& settings, std::string& error);

}  // namespace platform
