/*
 * Plays a JSON input script into a real Arena session and checks that swipes make the runner jump
 * or slide. The script is parsed into a ScriptedInput, which is fed the session's clock before
 * each frame, and the runner's state is sampled after the frame. Save directory, clock, registry,
 * death event and random seed are shared by the process, so they are set before the session and
 * most are put back afterwards.
 */
#include "app/ScriptedInput.h"

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/FileStore.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Registry.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Both flags stay set once seen, so a short jump or slide within the watched time is not missed.
struct RunnerSeen {
    bool jumped = false;
    bool slid = false;
};

// Plays `script` into the arena through the game's own pointer events and watches the runner from
// `from` to `to` seconds.
RunnerSeen playInArena(const std::string& script, double from, double to) {
    // Declared before the session, so the directory outlives it.
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    platform::Time::reset();
    resetRegistryToInitial();
    ZuzuzeController::deathEvent.clear();
    // A fixed seed gives the random choices the same start in each run, so the compared scripts
    // differ in their input alone.
    platform::Random::seed(7);
    RunnerSeen seen;
    {
        // The inner block destroys the session before the shared state it uses is reset.
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("Arena");
        app::ScriptedInput input(app::parseInputScript(script, "run.json", {1280, 720}, kFrame));
        auto* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
        auto* slide = session.world().find("Player/Zuzuze")->getComponent<ZuzuzeSwitchControllerToPodkat>();
        while (session.elapsed() < to) {
            input.feed(session, session.elapsed());
            session.frame(kFrame);
            // Frames before `from` are still played but not sampled.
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
TEST(ScriptedInput, ASwipeUpJumpsAndASwipeDownSlides) {
    const RunnerSeen up = playInArena(R"([{"t": 1, "swipe": "up"}])", 1.0, 1.6);
    EXPECT_TRUE(up.jumped);
    EXPECT_FALSE(up.slid);
    const RunnerSeen down = playInArena(R"([{"t": 1, "swipe": "down"}])", 1.0, 1.6);
    EXPECT_TRUE(down.slid);
    EXPECT_FALSE(down.jumped);
    // With no input neither flag may be set, which shows that the swipes caused the moves above.
    const RunnerSeen none = playInArena("[]", 1.0, 1.6);
    EXPECT_FALSE(none.jumped);
    EXPECT_FALSE(none.slid);
}

}  // namespace
