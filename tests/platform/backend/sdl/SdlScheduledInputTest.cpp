/*
 * Turns scheduled inputs into SDL events and feeds them to SdlInput, checking that the game
 * receives what the schedule says. The first test takes key codes there and back; the second runs
 * pointer, key, pause and quit inputs through in one sequence.
 */
#include "platform/backend/sdl/SdlScheduledInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlInput.h"
#include "support/RecordingSink.h"

namespace platform {
namespace {

TEST(SdlScheduledInput, EveryKeyGoesAsTheKeyCodeThatStandsForIt) {
    // Starts at 1 and stops before Count. Each key must come back from its own code, so two keys
    // cannot share one.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(SdlInput::keyFromSdl(SdlInput::sdlFromKey(key)), key) << keyName(key);
    }
}

// What the window's input makes of the scheduled events, on a screen of two drawable pixels a window unit.
TEST(SdlScheduledInput, ReachesTheGameAsAPlayersMouseKeyboardAndWindowWould) {
    using Kind = ScheduledInput::Kind;
    const std::vector<ScheduledInput> inputs = {{0.0, Kind::PointerDown, {640.0f, 360.0f}, Key::Unknown},
                                                {0.1, Kind::PointerMove, {640.0f, 300.0f}, Key::Unknown},
                                                {0.2, Kind::PointerUp, {640.0f, 240.0f}, Key::Unknown},
                                                {0.3, Kind::KeyDown, {}, Key::Space},
                                                {0.4, Kind::KeyUp, {}, Key::Space},
                                                {0.5, Kind::Pause, {}, Key::Unknown},
                                                {0.6, Kind::Resume, {}, Key::Unknown},
                                                {0.7, Kind::Quit, {}, Key::Unknown}};
    SdlInput input;
    input.setSizes({640, 360}, {1280, 720});
    test::RecordingSink sink;
    // The scale of 2 turns drawable pixels into window units and SdlInput doubles them again:
    // 640,360 becomes 320,180 and comes out as 640,360. The times from 0.0 to 0.7 are not waited
    // for; the loop hands the events over at once.
    for (const ScheduledInput& in : inputs) input.handle(SdlScheduledInput::toSdl(in, 1, {2.0f, 2.0f}), sink);
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"down 0 640,360", "move 0 640,300", "up 0 640,240", "key Space down",
                                        "key Space up", "pause", "resume", "quit"}));
}

}  // namespace
}  // namespace platform
