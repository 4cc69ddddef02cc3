/*
 * Keeps a single current message; report and clear both advance the counter, so a poller notices a
 * repeated text too.
 */
#include "progression/SaveNotice.h"

#include <cstdio>

#include "platform/core/Log.h"

void SaveNotice::report(const std::string& logLine, std::string playerText) {
    platform::Log::info(logLine);
    std::fprintf(stderr, "soulrun: %s\n", logLine.c_str());
    text_ = std::move(playerText);
    ++changes_;
}

void SaveNotice::clear() {
    text_.clear();
    ++changes_;
}
