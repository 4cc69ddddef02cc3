// Fuzz target for the settings file (config.json): any text gives either settings that are valid or the
// defaults with one short line naming the file; no input may crash or trip a sanitizer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ads/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const platform::AdSettings settings = platform::parseAdSettings(
        std::string_view(reinterpret_cast<const char*>(data), size), "config.json", error);
    if (!platform::AdSettings::isAppKey(settings.appKey)) std::abort();
    if (!error.empty() &&
        (error.rfind("config.json: ", 0) != 0 || error.find('\n') != std::string::npos || error.size() > 400))
        std::abort();
    return 0;
}
