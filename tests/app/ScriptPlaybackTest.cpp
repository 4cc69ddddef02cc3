// Input scripts played by a backend's playback: gestures reach the game as a finger's would, and the
// script acts as a device when the app is sent away.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "platform/backend/InputPlayback.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/FileStore.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Registry.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RunnerSeen {
    bool jumped = false;
    bool slid = false;
};

// Plays `script` into the arena through the game's own pointer events and watches the runner from
// `from` to `to` seconds.
RunnerSeen playInArena(const std::string& script, double from, double to) {
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    platform::Time::reset();
    resetRegistryToInitial();
    ZuzuzeController::deathEvent.clear();
    platform::Random::seed(7);
    RunnerSeen seen;
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("Arena");
        platform::InputPlayback input;
        input.playScript(app::parseInputScript(script, "run.json", {1280, 720}, kFrame));
        auto* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
        auto* slide = session.world().find("Player/Zuzuze")->getComponent<ZuzuzeSwitchControllerToPodkat>();
        while (session.elapsed() < to) {
            input.play({session.frames(), session.elapsed()}, session);
            session.frame(kFrame);
            if (session.elapsed() < from) continue;
            seen.jumped = seen.jumped || runner->Ijumping;
            seen.slid = seen.slid || slide->_charControllerForSwitch->enabled();
        }
    }
    platform::storage::setDataDirectory({});
    resetRegistryToInitial();
    ZuzuzeController::deathEvent.clear();
    return seen;
}

// A swipe in a script reaches the runner as the same gesture a finger makes: up jumps, down slides.
TEST(ScriptPlayback, ASwipeUpJumpsAndASwipeDownSlides) {
    const RunnerSeen up = playInArena(R"([{"t": 1, "swipe": "up"}])", 1.0, 1.6);
    EXPECT_TRUE(up.jumped);
    EXPECT_FALSE(up.slid);
    const RunnerSeen down = playInArena(R"([{"t": 1, "swipe": "down"}])", 1.0, 1.6);
    EXPECT_TRUE(down.slid);
    EXPECT_FALSE(down.jumped);
    const RunnerSeen none = playInArena("[]", 1.0, 1.6);
    EXPECT_FALSE(none.jumped);
    EXPECT_FALSE(none.slid);
}

std::vector<std::string> eventsOf(const char* script, double until) {
    platform::InputPlayback input;
    input.playScript(app::parseInputScript(script, "script.json", {1280, 720}, 1.0f / 60.0f));
    test::RecordingSink game;
    std::uint64_t frame = 0;
    for (double t = 0.0; t <= until; t += 1.0 / 60.0) input.play({frame++, t}, game);
    return game.events;
}

TEST(ScriptPlayback, APauseLiftsTheFingersStillDownAndIsToldOnce) {
    using Events = std::vector<std::string>;
    // the hold's finger is down when the app is sent away: it is lifted where it is, before the pause
    EXPECT_EQ(
        eventsOf(R"([{"t": 0.1, "hold": 3}, {"t": 0.5, "app": "pause"}, {"t": 1, "app": "resume"},
                           {"t": 1.5, "app": "quit"}, {"t": 1.6, "click": "Canvas/Pause"}])",
                 2.0),
        (Events{"down 200 640,360", "up 200 640,360", "pause", "resume", "quit", "press Canvas/Pause"}));
    // a finger already lifted is not lifted again; a repeated pause or resume is one
    EXPECT_EQ(eventsOf(R"([{"t": 0.1, "swipe": "up"}, {"t": 0.5, "app": "pause"}, {"t": 0.6, "app": "pause"},
                           {"t": 1, "app": "resume"}, {"t": 1.1, "app": "resume"}])",
                       2.0),
              (Events{"down 200 640,360", "move 200 640,320", "move 200 640,280", "move 200 640,240",
                      "up 200 640,240", "pause", "resume"}));
}

}  // namespace
