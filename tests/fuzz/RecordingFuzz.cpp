// Fuzz target for recordings, the header above all: any text either reads as a recording whose header
// holds a scene, a screen and data files a replay can start from, and whose steps and events are in
// order, or is refused with one line naming the file. The header the recorder writes for what was read
// reads back the same. It must never crash, hang or grow without bound.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Recording.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkRead(const app::Recording& r) {
    const app::RecordingHeader& h = r.header;
    check(h.scene >= 0);
    check(h.screen.x >= 1 && h.screen.x <= 16384 && h.screen.y >= 1 && h.screen.y <= 16384);
    for (const app::RecordingHeader::DataFile& file : h.data) check(app::isPlainFileName(file.name));
    for (float step : r.steps) check(std::isfinite(step) && step >= 0.0f);
    double last = 0.0;
    for (const platform::TimedInput& input : r.events) {
        check(input.at >= last && input.at <= static_cast<double>(r.steps.size()));
        check(std::isfinite(input.event.position.x) && std::isfinite(input.event.position.y));
        last = input.at;
    }
}

// What the recorder would write for this start reads back as the same start.
void checkHeaderRoundTrip(const app::RecordingHeader& h) {
    const app::Recording again = app::parseRecording(app::headerLine(h) + "]\n", "again.json");
    const app::RecordingHeader& g = again.header;
    check(g.scene == h.scene && g.seed == h.seed && g.screen == h.screen && g.autoplay == h.autoplay &&
          g.cheats == h.cheats && g.gameSpeed == h.gameSpeed && g.keepPrompts == h.keepPrompts &&
          g.game == h.game && g.data == h.data);
    check(g.ads.fill == h.ads.fill && g.ads.latency == h.ads.latency && g.ads.close == h.ads.close &&
          g.ads.cards == h.ads.cards);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::Recording recording;
    try {
        recording = app::parseRecording(text, "bug.json");
    } catch (const std::runtime_error& e) {
        const std::string line = e.what();
        check(line.rfind("bug.json: ", 0) == 0 && line.find('\n') == std::string::npos);
        return 0;
    }
    checkRead(recording);
    checkHeaderRoundTrip(recording.header);
    return 0;
}
