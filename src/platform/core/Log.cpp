#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace platform {

namespace {

struct History {
    std::vector<std::string> lines;
    std::vector<std::string> spare;  // emptied lines whose storage the next lines reuse
    std::size_t written = 0;

    History() {
        lines.reserve(Log::kHistory);
        spare.reserve(Log::kHistory);
        for (std::size_t i = 0; i < Log::kHistory; ++i) spare.emplace_back().reserve(Log::kLineCapacity);
    }

    std::string& nextSlot() {
        if (lines.size() == Log::kHistory) {
            // the oldest line's storage becomes the newest line's
            std::rotate(lines.begin(), lines.begin() + 1, lines.end());
            return lines.back();
        }
        lines.push_back(std::move(spare.back()));
        spare.pop_back();
        return lines.back();
    }
};

History& history() {
    static History h;
    return h;
}

// made before main, so that not even the first line of play allocates
const bool historyMade = (history(), true);

void echo(LogLevel level, std::string_view line) {
    if (level < Log::echoFrom || !Log::stream) return;
    std::fprintf(Log::stream, "soulrun: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::info(std::string_view line) {
    History& h = history();
    h.nextSlot().assign(line);
    ++h.written;
    echo(LogLevel::info, line);
}

void Log::debug(std::string_view line) {
    echo(LogLevel::debug, line);
}

void Log::warning(std::string_view line) {
    // a warning is not play's: the set of those already told may allocate
    static std::set<std::string, std::less<>> told;
    if (told.contains(line)) return;
    told.emplace(line);
    echo(LogLevel::warning, line);
}

std::optional<LogLevel> Log::levelNamed(std::string_view name) {
    if (name == "debug") return LogLevel::debug;
    if (name == "info") return LogLevel::info;
    if (name == "warning") return LogLevel::warning;
    return std::nullopt;
}

const std::vector<std::string>& Log::lines() {
    return history().lines;
}

std::size_t Log::count() {
    return history().written;
}

void Log::clear() {
    History& h = history();
    for (std::string& line : h.lines) {
        line.clear();
        h.spare.push_back(std::move(line));
    }
    h.lines.clear();
    h.written = 0;
}

}  // namespace platform
