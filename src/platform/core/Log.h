#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform log: plain diagnostic lines, kept in order for scripted runs and echoed to stderr when asked.
// It keeps the latest `kHistory` lines, so a run of hours holds a bounded log; writing a line allocates
// nothing (the lines' storage is made once, each line up to `kLineCapacity` characters).
class Log {
  public:
    static constexpr std::size_t kHistory = 1000;
    static constexpr std::size_t kLineCapacity = 200;

    static void info(std::string_view line);
    // The kept lines, oldest first.
    static const std::vector<std::string>& lines();
    // Lines written since the last clear, the ones no longer kept included.
    static std::size_t count();
    static void clear();
    static inline bool echo = false;

    // "True"/"False", as the game's lines write booleans.
    static const char* boolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace platform
