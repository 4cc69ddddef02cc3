// Fuzz target for input scripts: any text either reads as a bounded list of actions sorted by time, or is
// refused with one line naming the file. It must never crash, hang or grow without bound.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::TimedInput> actions;
    try {
        actions = app::parseInputScript(text, "run.json", {1280.0f, 720.0f}, 1.0f / 60.0f);
    } catch (const std::runtime_error& e) {
        const std::string line = e.what();
        if (line.rfind("run.json: ", 0) != 0 || line.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    double last = 0.0;
    for (const platform::TimedInput& action : actions) {
        if (!std::isfinite(action.at) || action.at < last || action.at > 86400.0 + 600.0 + 1.0) std::abort();
        if (!std::isfinite(action.event.position.x) || !std::isfinite(action.event.position.y)) std::abort();
        last = action.at;
    }
    return 0;
}
