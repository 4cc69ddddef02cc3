#include "progression/SaveNotice.h"

#include "platform/core/Log.h"

void SaveNotice::report(const std::string& logLine, std::string playerText) {
    if (written_.insert(logLine).second) {
        platform::Log::info(logLine);
        // always on stderr: the info line is there already when the log is verbose
        if (platform::Log::echoFrom > platform::LogLevel::info) platform::Log::warning(logLine);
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
