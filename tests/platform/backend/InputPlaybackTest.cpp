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

TimedInput key(double at, Key which, bool down) {
    TimedInput input{at, {}};
    input.event.kind = Kind::Key;
    input.event.key = which;
    input.event.place = which;
    input.event.down = down;
    return input;
}

// A script's or a recording's press makes its device the one the interface names, as the player's own
// press does in a window: keys by their kind, the mouse as pointer 0 and a finger or a script's gesture
// as any other; releases, moves and pauses leave the device as it is.
TEST(InputPlayback, APlayedPressMakesItsDeviceTheActiveOne) {
    const struct {
        TimedInput input;
        InputDevice device;
    } cases[] = {
        {key(1, Key::PadA, true), InputDevice::Gamepad},
        {key(1, Key::StickUp, true), InputDevice::Gamepad},
        {key(1, Key::W, true), InputDevice::Keyboard},
        {key(1, Key::MouseRight, true), InputDevice::Mouse},
        {key(1, Key::WheelUp, true), InputDevice::Mouse},
        {pointer(1, Kind::PointerDown, kMousePointerId, {5, 5}), InputDevice::Mouse},
        {pointer(1, Kind::PointerDown, 1, {5, 5}), InputDevice::Touch},
        {pointer(1, Kind::PointerDown, 200, {5, 5}), InputDevice::Touch},
    };
    for (const bool recording : {false, true}) {
        for (const auto& c : cases) {
            // from a device other than the case's, and past a release, a move and a pause that keep it
            const InputDevice before =
                c.device == InputDevice::Keyboard ? InputDevice::Gamepad : InputDevice::Keyboard;
            ActiveInputDevice::use(before);
            HeadlessBackend backend;
            std::vector<TimedInput> events = {key(0, Key::PadA, false), key(0, Key::W, false),
                                              pointer(0, Kind::PointerMove, 0, {1, 1}),
                                              pointer(0, Kind::PointerUp, 1, {1, 1}), paused(0, true)};
            if (recording)
                backend.playback().playRecording(events);
            else
                backend.playback().playScript(events);
            pollsOf(backend, 1);
            EXPECT_EQ(ActiveInputDevice::current(), before) << "recording " << recording;
            events.push_back(c.input);
            if (recording)
                backend.playback().playRecording(events);
            else
                backend.playback().playScript(events);
            pollsOf(backend, 80);
            EXPECT_EQ(ActiveInputDevice::current(), c.device)
                << inputDeviceName(c.device) << ", recording " << recording;
        }
    }
    ActiveInputDevice::reset();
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
