#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform log: plain diagnostic lines, kept in order for scripted runs and echoed to stderr when asked.
class Log {
public:
    static void info(std::string_view line);
    static const std::vector<std::string>& lines();
    static void clear();
    static inline bool echo = false;

    // "True"/"False", as the game's lines write booleans.
    static const char* boolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace platform
