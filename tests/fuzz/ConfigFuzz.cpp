// Fuzz target for the settings file (config.json): any text gives either settings that are valid or the
// defaults with one short line naming the file; no input may crash or trip a sanitizer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ads/AdSettings.h"
#include "player/ControlsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const platform::AdSettings settings = platform::parseAdSettings(
        std::string_view(reinterpret_cast<const char*>(data), size), "config.json", error);
    if (!platform::AdSettings::isAppKey(settings.appKey)) std::abort();
    if (!error.empty() &&
        (error.rfind("config.json: ", 0) != 0 || error.find('\n') != std::string::npos || error.size() > 400))
        std::abort();
    // the controls' section of the same file: good controls with no line, or the defaults with one
    ControlSettings controls;
    const bool good = ControlsStore::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                           "config.json", controls, error);
    if (good != error.empty() || (!good && !(controls == ControlSettings()))) std::abort();
    if (!error.empty() &&
        (error.rfind("config.json: ", 0) != 0 || error.find('\n') != std::string::npos || error.size() > 400))
        std::abort();
    return 0;
}
