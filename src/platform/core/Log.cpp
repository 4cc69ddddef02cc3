#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
std::vector<std::string>& storage() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

void Log::info(std::string_view line) {
    storage().emplace_back(line);
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& Log::lines() { return storage(); }

void Log::clear() { storage().clear(); }

}  // namespace platform
