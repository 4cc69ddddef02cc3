#include "progression/SaveNotice.h"

#include <cstdio>

#include "platform/core/Log.h"

void SaveNotice::report(const std::string& logLine, std::string playerText) {
    if (written_.insert(logLine).second) {
        platform::Log::info(logLine);
        std::fprintf(stderr, "soulrun: %s\n", logLine.c_str());
    }
    if (playerText == text_) return;
    text_ = std::move(playerText);
    ++changes_;
}

void SaveNotice::clear() {
    text_.clear();
    written_.clear();
    ++changes_;
}
