#include "platform/backend/InputPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "support/RecordingSink.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using Events = std::vector<std::string>;

TimedInput pointer(double at, Kind kind, int id, glm::vec2 position) {
    TimedInput input{at, {}};
    input.event.kind = kind;
    input.event.pointerId = id;
    input.event.position = position;
    return input;
}

TimedInput paused(double at, bool down) {
    TimedInput input{at, {}};
    input.event.kind = Kind::AppPause;
    input.event.down = down;
    return input;
}

TimedInput screen(double at, glm::vec2 size) {
    TimedInput input{at, {}};
    input.event.kind = Kind::Screen;
    input.event.position = size;
    return input;
}

// What the sink got at each of the first `frames` polls, at 60 frames a second.
std::vector<Events> pollsOf(Backend& backend, int frames) {
    std::vector<Events> polls;
    test::RecordingSink sink;
    for (int frame = 0; frame < frames; ++frame) {
        sink.events.clear();
        backend.pollEvents(sink, {static_cast<std::uint64_t>(frame), frame / 60.0});
        polls.push_back(sink.events);
    }
    return polls;
}

// A recording holds what the window's game got, before the frame it names: it goes back as it came, a
// frame of no time included, with no lift of its own at a pause (the window's lifts are in it).
TEST(InputPlayback, ARecordingGoesBeforeItsFramesAsItCame) {
    HeadlessBackend backend;
    backend.playback().playRecording({pointer(1, Kind::PointerDown, 3, {10, 20}), paused(1, true),
                                      paused(2, true), pointer(2, Kind::PointerUp, 3, {10, 20}),
                                      pointer(4, Kind::PointerDown, 0, {5, 5})});
    EXPECT_EQ(
        pollsOf(backend, 5),
        (std::vector<Events>{{}, {"down 3 10,20", "pause"}, {"pause", "up 3 10,20"}, {}, {"down 0 5,5"}}));
    EXPECT_TRUE(backend.playback().finished());
}

// A script is due at its seconds of the run, with a hair's allowance for a frame that starts just before.
TEST(InputPlayback, AScriptIsDueAtItsSecondsOfTheRun) {
    HeadlessBackend backend;
    backend.playback().playScript({pointer(0.05, Kind::PointerDown, 200, {1, 1}),
                                   pointer(1.0 / 60.0 * 2 + 1e-7, Kind::PointerUp, 200, {1, 1})});
    EXPECT_EQ(pollsOf(backend, 4), (std::vector<Events>{{}, {}, {"up 200 1,1"}, {"down 200 1,1"}}))
        << "sorted by time: the up comes first";
}

// A replay's screen is the window's: the headless backend takes each size the recording gives it.
TEST(InputPlayback, ARecordedScreenSizeIsTheHeadlessBackendsScreen) {
    HeadlessBackend backend;
    std::string error;
    BackendOptions options;
    options.width = 960;
    options.height = 540;
    ASSERT_TRUE(backend.open(options, error)) << error;
    backend.playback().playRecording({screen(2, {800, 600})});
    test::RecordingSink sink;
    backend.pollEvents(sink, {1, 0.0});
    EXPECT_EQ(backend.screenSize(), glm::ivec2(960, 540));
    backend.pollEvents(sink, {2, 0.0});
    EXPECT_EQ(backend.screenSize(), glm::ivec2(800, 600));
    EXPECT_TRUE(sink.events.empty());
}

}  // namespace
}  // namespace platform
