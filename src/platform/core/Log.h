#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How much of the log reaches stderr, from the most detail to the least.
enum class LogLevel { debug, info, warning };

// The platform log: plain diagnostic lines, kept in order for scripted runs, and on stderr from `echoFrom`
// on. It keeps the latest `kHistory` lines, so a run of hours holds a bounded log; writing a line allocates
// nothing (the lines' storage is made once, each line up to `kLineCapacity` characters).
//   info     the game's diagnostic lines, the ones a state dump shows; on stderr with --verbose
//   debug    what the program chose (the content and data folders, ...); on stderr with --verbose
//   warning  what the player should know (a damaged file kept aside, a sound that will not play): on stderr
//            always, each line once a process
// Only info lines are kept: the others are for the one who runs the program, not for the game's state.
class Log {
  public:
    static constexpr std::size_t kHistory = 1000;
    static constexpr std::size_t kLineCapacity = 200;

    static void info(std::string_view line);
    static void debug(std::string_view line);
    static void warning(std::string_view line);
    // The kept lines, oldest first.
    static const std::vector<std::string>& lines();
    // Lines written since the last clear, the ones no longer kept included.
    static std::size_t count();
    static void clear();

    // The least level written to `stream` (stderr unless a test says otherwise), each line after "soulrun: ".
    static inline LogLevel echoFrom = LogLevel::warning;
    static inline std::FILE* stream = stderr;
    // The level SOULRUN_LOG names ("debug", "info", "warning"); nothing for another text.
    static std::optional<LogLevel> levelNamed(std::string_view name);

    // "True"/"False", as the game's lines write booleans.
    static const char* boolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace platform
