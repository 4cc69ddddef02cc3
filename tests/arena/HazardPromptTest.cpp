// The arena teaches its moves just in time: a newcomer who gives no input sees the intro line, then the
// jump prompt before the first hazard, and the run ends there; one who answers the lit prompt clears it,
// even after a jump too soon; clearing a kind three times retires its prompt, and the preferences remember
// it for the next run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/HazardPrompt.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "player/ZuzuzeController.h"
#include "support/AllocationCount.h"
#include "support/PromptKinds.h"
#include "support/RunnerObjects.h"
#include "support/SeededArena.h"
#include "support/TestScene.h"

namespace {

using test::prompts::kJump;
using test::prompts::kKinds;
using test::prompts::kNames;
using test::prompts::kPrefKeys;
const std::array<std::string, kKinds> kPromptPaths = [] {
    std::array<std::string, kKinds> paths;
    for (int kind = 0; kind < kKinds; ++kind)
        paths[kind] = std::string("ArenaCanvas/Prompts/") + test::prompts::kNames[kind];
    return paths;
}();
// Both opening designs put their one hazard between z 96 and 101; the next block starts past 120.
constexpr float kFirstHazardFrom = 90.0f;
// PromptAnswered also uses this as its goal: the hazard ends by z 101, so a runner alive at 110
// has got past it.
constexpr float kFirstHazardTo = 110.0f;

// The arena as a player meets it, with what the player did and saw.
struct Arena {
    // Declared ahead of the three pointers below, which point into it and hold only as long as
    // this scene does.
    test::TestScene scene;
    HazardPrompt* prompt = nullptr;
    ZuzuzeController* runner = nullptr;
    platform::GameObject* model = nullptr;
    float fps = 60.0f;
    // Indexed by kind; a frame that ends with that kind's prompt up adds 1 / fps.
    std::array<float, kKinds> secondsShown{};
    float secondsLit = 0.0f;
    float secondsIntro = 0.0f;
    int lightings = 0;
    // Seconds in which a prompt was up while the runner was off the ground. Nothing is added
    // otherwise, so the tests can compare it with exactly 0.
    float shownInTheAir = 0.0f;
    // -1 when no swipe is under way, otherwise the number of frames since the finger went down.
    int swipeFrames = -1;
    bool wasLit = false;
    std::size_t frameAllocations = 0;  // in the game's last frame

    // A count of 0 writes no key at all, so a newcomer's preferences stay empty and the tests can
    // ask hasKey whether the game wrote one.
    Arena(std::uint64_t seed, float framesPerSecond, const std::array<int, kKinds>& cleared = {}) {
        for (int kind = 0; kind < kKinds; ++kind)
            if (cleared[kind] != 0) platform::Prefs::setInt(kPrefKeys[kind], cleared[kind]);
        // The counts must be in the preferences before the scene runs, because the prompt reads
        // them at its first frame.
        test::loadSeededArena(scene, seed);
        fps = framesPerSecond;
        prompt = &scene.component<HazardPrompt>("ArenaCanvas/Prompts");
        runner = &scene.component<ZuzuzeController>("Player");
        model = &scene.object("Player/Zuzuze");
    }
    // The event is static and outlives the scene, so what subscribed during this run is dropped
    // here, while the scene still exists, and cannot be called in a later test.
    ~Arena() { ZuzuzeController::deathEvent.clear(); }

    float z() const { return model->transform.position().z; }
    bool inTheAir() const { return !runner->_charController->isGrounded(); }

    // A swipe up as a finger makes it: down at the centre, moved up over three frames, lifted.
    void swipeUp() {
        // A call during a swipe is ignored, so a test may call this on each frame that the prompt
        // is lit without restarting the gesture.
        if (swipeFrames >= 0) return;
        scene.events.pointerDown(0, {640, 360});
        swipeFrames = 0;
    }

    void frame() {
        // The pointer events go in before the scene's frame, so the game sees them in that same
        // frame. From 360 the finger moves to y 320, 280 and 240, and on the fourth frame it is
        // lifted at 240, which ends the swipe.
        if (swipeFrames >= 0) {
            ++swipeFrames;
            const glm::vec2 at{640.0f, 360.0f - 40.0f * static_cast<float>(std::min(swipeFrames, 3))};
            if (swipeFrames <= 3) scene.events.pointerMove(0, at);
            if (swipeFrames == 4) {
                scene.events.pointerUp(0, at);
                swipeFrames = -1;
            }
        }
        // The count is taken tightly around the scene's frame, so the strings and lookups of the
        // checks below are not charged to the game.
        const std::size_t allocations = test::allocationCount();
        scene.frame(1.0f / fps);
        frameAllocations = test::allocationCount() - allocations;
        const int shown = prompt->shown;
        if (shown >= 0 && shown < kKinds) {
            secondsShown[shown] += 1.0f / fps;
            EXPECT_TRUE(scene.object(kPromptPaths[shown]).activeInHierarchy()) << kPromptPaths[shown];
            if (inTheAir()) shownInTheAir += 1.0f / fps;
        }
        // At most one prompt may be on, and with shown at -1 none may be. A prompt that is off
        // must be switched off itself, while the one that is up must also have its parents active
        // to count as visible.
        for (int kind = 0; kind < kKinds; ++kind) {
            if (kind == shown) continue;
            EXPECT_FALSE(scene.object(kPromptPaths[kind]).activeSelf()) << kPromptPaths[kind];
        }
        if (prompt->now) secondsLit += 1.0f / fps;
        if (scene.object("ArenaCanvas/Prompts/Intro").activeSelf()) {
            secondsIntro += 1.0f / fps;
            EXPECT_EQ(shown, -1) << "the intro and a prompt at once";
        }
        // Counts the change from dark to lit, not lit frames, so a flickering light would count
        // more than once. wasLit has to be updated after this comparison.
        if (prompt->now && !wasLit) ++lightings;
        wasLit = prompt->now;
    }
};

struct Run {
    std::uint64_t seed;
    float fps;
};

// Gives names such as Seed3At30fps. The rate is cut to a whole number because a test name may not
// hold a decimal point.
std::string runName(const Run& r) {
    return "Seed" + std::to_string(r.seed) + "At" + std::to_string(static_cast<int>(r.fps)) + "fps";
}

class PromptWithoutInput : public testing::TestWithParam<Run> {};

TEST_P(PromptWithoutInput, TheJumpPromptIsUpAndLitBeforeTheFirstHazardWhereTheRunEnds) {
    Arena arena(GetParam().seed, GetParam().fps);
    // The cap counts frames, not seconds: 1800 frames are 60 s at 30 fps, 30 s at 60 and 12.5 s at
    // 144. It keeps a runner that never dies from hanging the test, and the assertion after the
    // loop then reports it.
    for (int i = 0; i < 30 * 60 && arena.runner->live; ++i) arena.frame();

    ASSERT_FALSE(arena.runner->live);
    EXPECT_GT(arena.z(), kFirstHazardFrom);
    EXPECT_LT(arena.z(), kFirstHazardTo);
    // The time is summed in whole frames, so the tolerance of 0.1 s allows about three frames at
    // 30 fps.
    EXPECT_NEAR(arena.secondsIntro, 5.0f, 0.1f);
    EXPECT_GT(arena.secondsShown[kJump], 1.2f);
    EXPECT_GT(arena.secondsLit, 0.2f);
    EXPECT_EQ(arena.lightings, 1);
    EXPECT_EQ(arena.scene.component<platform::AudioSource>("ArenaCanvas/Prompts").playSerial(), 1u)
        << "the light's sound plays as it lights";
    // Comparing floats exactly is sound here, since the sums start at 0 and change only if one of
    // these prompts comes up.
    EXPECT_EQ(arena.secondsShown[1] + arena.secondsShown[2], 0.0f);
    EXPECT_EQ(arena.prompt->shown, -1) << "the prompt stays up over the lose panel";
    EXPECT_EQ(arena.prompt->tip, kJump);
    EXPECT_TRUE(arena.scene.object("ArenaCanvas/LosePanel/Tips/Jump").activeSelf());
    EXPECT_EQ(arena.prompt->cleared, (std::vector<int>{0, 0, 0}));
    // Dying at the hazard is not clearing it: the count stays 0 and no key is written.
    EXPECT_FALSE(platform::Prefs::hasKey(kPrefKeys[kJump]));
}

INSTANTIATE_TEST_SUITE_P(Arena, PromptWithoutInput,
                         testing::Values(Run{1, 60}, Run{2, 60}, Run{3, 30}, Run{4, 144}, Run{5, 60},
                                         Run{6, 30}),
                         [](const auto& info) { return runName(info.param); });

struct Answer {
    Run run;
    // How long the light must have been on without a break before the player swipes.
    float reactionSeconds;
    bool jumpsTooSoon = false;  // also swipes as soon as the prompt comes up, long before the edge
};

class PromptAnswered : public testing::TestWithParam<Answer> {};

TEST_P(PromptAnswered, ANewcomerWhoSwipesWhenThePromptLightsClearsTheFirstHazard) {
    const Answer a = GetParam();
    Arena arena(a.run.seed, a.run.fps);
    float litFor = 0.0f;
    bool jumpedTooSoon = false;
    for (int i = 0; i < 30 * 60 && arena.runner->live && arena.z() < kFirstHazardTo; ++i) {
        arena.frame();
        // This runs after the frame, so the early swipe reaches the game in the next one. The flag
        // limits it to one, which leaves the runner to answer the light with a second swipe.
        if (a.jumpsTooSoon && !jumpedTooSoon && arena.prompt->shown == kJump) {
            arena.swipeUp();
            jumpedTooSoon = true;
        }
        // Going dark sets the count back to 0, so only unbroken light adds up. At 30 fps a
        // reaction of 0.15 s is reached on the fifth lit frame, as four make 0.133 s and five
        // 0.167 s.
        litFor = arena.prompt->now ? litFor + 1.0f / arena.fps : 0.0f;
        if (litFor >= a.reactionSeconds) arena.swipeUp();
    }

    EXPECT_TRUE(arena.runner->live) << "died at z " << arena.z();
    EXPECT_GE(arena.z(), kFirstHazardTo);
    EXPECT_EQ(arena.prompt->cleared[kJump], 1);
    EXPECT_EQ(arena.shownInTheAir, 0.0f) << "the prompt stays up once the jump is under way";
}

INSTANTIATE_TEST_SUITE_P(Arena, PromptAnswered,
                         testing::Values(Answer{{1, 60}, 0.1f}, Answer{{2, 60}, 0.2f}, Answer{{3, 30}, 0.15f},
                                         Answer{{4, 144}, 0.25f}, Answer{{5, 60}, 0.3f},
                                         Answer{{6, 30}, 0.35f}, Answer{{1, 60}, 0.2f, true},
                                         Answer{{2, 144}, 0.25f, true}),
                         [](const auto& info) {
                             // The suffix is part of what keeps names unique, as gtest requires:
                             // the seventh case becomes Seed1At60fpsAfter20csAndTooSoon.
                             return runName(info.param.run) + "After" +
                                    std::to_string(static_cast<int>(info.param.reactionSeconds * 100)) +
                                    "cs" + (info.param.jumpsTooSoon ? "AndTooSoon" : "");
                         });

// The bot plays until it has cleared three of every kind; each prompt was up before, none after, and the
// counts reach the preferences when the app is paused.
TEST(HazardPromptLearning, EveryKindIsPromptedUntilClearedThreeTimesAndThePreferencesKeepIt) {
    Arena arena(11, 60);
    ASSERT_EQ(ArenaBot::switchOnIn(arena.scene.world), 1);
    std::array<float, kKinds> shownBeforeLearned{};
    std::array<float, kKinds> shownAfterLearned{};
    // The list of counts is empty until the prompt's first frame, so the size is checked first;
    // without that an empty list would pass as all learned and the loop would never start.
    const auto learnedAll = [&] {
        if (arena.prompt->cleared.size() != kKinds) return false;
        for (int c : arena.prompt->cleared)
            if (c < 3) return false;
        return true;
    };
    // The counts as they stood before the frame. A prompt still up in the frame that brings its
    // count from 2 to 3 is therefore booked as before learning, not after.
    std::array<int, kKinds> before{};
    std::size_t promptFrames = 0, allocationsInPromptFrames = 0;
    for (int i = 0; i < 10 * 60 * 60 && arena.runner->live && !learnedAll(); ++i) {
        if (arena.prompt->cleared.size() == kKinds)
            std::copy_n(arena.prompt->cleared.begin(), kKinds, before.begin());
        const int shownBefore = arena.prompt->shown;
        const bool litBefore = arena.prompt->now;
        // A frame that writes a log line is left out below, so allocations made for logging are
        // not blamed on the prompt.
        const std::size_t logged = platform::Log::lines().size();
        arena.frame();
        const int shown = arena.prompt->shown;
        // The count picks the array and the kind then picks the entry: a slide prompt seen with
        // two slides cleared adds 1/60 s to shownBeforeLearned[1].
        if (shown >= 0) (before[shown] < 3 ? shownBeforeLearned : shownAfterLearned)[shown] += 1.0f / 60;
        // a prompt coming up, lighting up with its sound or going, in a frame that writes no log line
        const bool changed = shown != shownBefore || arena.prompt->now != litBefore;
        // The first 61 frames, about a second, are left out as well, and so are frames in which
        // the prompt stayed as it was.
        if (i > 60 && changed && platform::Log::lines().size() == logged) {
            ++promptFrames;
            allocationsInPromptFrames += arena.frameAllocations;
        }
    }
    // The loop also ends on a death or after 36000 frames, ten minutes at 60 fps, so these two
    // assertions make sure it ended because all kinds were learned.
    ASSERT_TRUE(arena.runner->live);
    ASSERT_TRUE(learnedAll()) << arena.prompt->cleared[0] << " " << arena.prompt->cleared[1] << " "
                              << arena.prompt->cleared[2];
    for (int kind = 0; kind < kKinds; ++kind) {
        EXPECT_GT(shownBeforeLearned[kind], 1.0f) << kPromptPaths[kind];
        EXPECT_EQ(shownAfterLearned[kind], 0.0f) << kPromptPaths[kind];
        // The counts live in memory while playing and are written on the pause sent below.
        EXPECT_FALSE(platform::Prefs::hasKey(kPrefKeys[kind])) << "written during steady play";
    }
    EXPECT_EQ(arena.shownInTheAir, 0.0f);
    // Guards the check after it, which would pass without proving anything if no frame had
    // qualified.
    EXPECT_GT(promptFrames, 20u);
    EXPECT_EQ(allocationsInPromptFrames, 0u) << "over " << promptFrames << " frames";

    arena.scene.world.sendApplicationPause(true);
    // Exactly 3 is expected even for a kind the bot may have cleared more often while it was
    // learning the others. The default of -1 tells a missing key from a stored count.
    for (const char* key : kPrefKeys) EXPECT_EQ(platform::Prefs::getInt(key, -1), 3) << key;
}

// The bot plays until the prompt of a kind comes up, then the player stops: the prompt goes while the game
// is paused and comes back after, and the run ends at that obstacle with that kind's tip on the lose panel.
class PromptOfKind : public testing::TestWithParam<int> {};

TEST_P(PromptOfKind, GoesWhilePausedAndLeavesItsTipWhenTheRunEndsThere) {
    const int kind = GetParam();
    Arena arena(3, 60);
    ASSERT_EQ(ArenaBot::switchOnIn(arena.scene.world), 1);
    auto& bot = arena.scene.component<ArenaBot>("ArenaCanvas");
    for (int i = 0; i < 10 * 60 * 60 && arena.runner->live && arena.prompt->shown != kind; ++i) arena.frame();
    ASSERT_EQ(arena.prompt->shown, kind);
    // With the bot off no input follows, so the prompt that just came up goes unanswered and the
    // runner meets that obstacle.
    bot.setEnabled(false);
    bot.onDisable();

    // The time scale is global. Only EXPECTs stand between here and the line that restores it, and
    // those do not leave the test, so the clock is set going again even if one fails.
    platform::Time::timeScale = 0.0f;
    arena.frame();
    EXPECT_EQ(arena.prompt->shown, -1);
    EXPECT_FALSE(arena.scene.object(kPromptPaths[kind]).activeSelf());
    platform::Time::timeScale = 1.0f;
    arena.frame();
    EXPECT_EQ(arena.prompt->shown, kind);

    for (int i = 0; i < 10 * 60 && arena.runner->live; ++i) arena.frame();
    EXPECT_FALSE(arena.runner->live);
    EXPECT_EQ(arena.prompt->tip, kind);
    // In the order of the kinds, since the loop compares the index with the kind: exactly one of
    // the three tips may be on.
    const char* tips[] = {"Jump", "Slide", "Hold"};
    for (int k = 0; k < kKinds; ++k)
        EXPECT_EQ(arena.scene.object(std::string("ArenaCanvas/LosePanel/Tips/") + tips[k]).activeSelf(),
                  k == kind);
}

INSTANTIATE_TEST_SUITE_P(Arena, PromptOfKind, testing::Range(0, kKinds),
                         [](const auto& info) { return std::string(kNames[info.param]); });

// A hold begun any time from the HOLD prompt coming up to a reaction after its light opens the wall, and
// lasts past it on the gauge that the souls before it filled.
class PromptHeld : public testing::TestWithParam<float> {};

TEST_P(PromptHeld, AHoldFromThePromptOnPassesTheWall) {
    constexpr int kHold = 2;
    Arena arena(5, 60);
    ASSERT_EQ(ArenaBot::switchOnIn(arena.scene.world), 1);
    auto& bot = arena.scene.component<ArenaBot>("ArenaCanvas");
    for (int i = 0; i < 10 * 60 * 60 && arena.runner->live && arena.prompt->shown != kHold; ++i)
        arena.frame();
    ASSERT_EQ(arena.prompt->shown, kHold);
    bot.setEnabled(false);
    bot.onDisable();
    // Comparing with the count at this moment keeps the test independent of what the bot cleared
    // on the way here.
    const int clearedBefore = arena.prompt->cleared[kHold];
    float waited = 0.0f;
    bool down = false;
    // Ends when the wall is counted, so the finger stays down until then; the cap is six seconds.
    for (int i = 0; i < 6 * 60 && arena.runner->live && arena.prompt->cleared[kHold] == clearedBefore; ++i) {
        // The press goes in before the frame, so a wait of 0 reaches the game in the first frame
        // after the prompt came up, and one of 0.3 s about 18 frames later. The flag allows a
        // single press.
        if (!down && waited >= GetParam()) {
            arena.scene.events.pointerDown(0, {640, 360});
            down = true;
        }
        waited += 1.0f / 60;
        arena.frame();
    }
    // Lifted on all ways out of the loop, so the finger is up again even when the runner died.
    arena.scene.events.pointerUp(0, {640, 360});
    EXPECT_TRUE(arena.runner->live) << "died at z " << arena.z();
    EXPECT_EQ(arena.prompt->cleared[kHold], clearedBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Arena, PromptHeld, testing::Values(0.0f, 0.3f, 0.6f, 0.8f), [](const auto& info) {
    return "After" + std::to_string(static_cast<int>(info.param * 100)) + "cs";
});

struct Returning {
    const char* name;
    std::array<int, kKinds> cleared;
    bool jumpPromptShown;
    // What the prompt must hold after its first frame: stored counts are brought into 0 to 3, so 5
    // is read as 3 and -4 as 0.
    std::vector<int> clearedAtStart;
    bool keepPrompts = false;  // the assist that keeps every prompt for good
};

class ReturningPlayer : public testing::TestWithParam<Returning> {};

TEST_P(ReturningPlayer, SeesThePromptOnlyForKindsNotYetLearned) {
    const Returning& r = GetParam();
    // Set ahead of the scene, so the assist is in force from the first frame on.
    platform::PlaySettings::current().keepPrompts = r.keepPrompts;
    Arena arena(1, 60, r.cleared);
    EXPECT_EQ(arena.prompt->cleared, std::vector<int>{}) << "read at the first frame";
    arena.frame();
    EXPECT_EQ(arena.prompt->cleared, r.clearedAtStart);
    // Nobody plays, so even a player who has learned to jump dies here. What differs between the
    // cases is whether the prompt, the intro and the tip appear.
    for (int i = 0; i < 30 * 60 && arena.runner->live; ++i) arena.frame();
    EXPECT_FALSE(arena.runner->live);
    EXPECT_EQ(arena.secondsShown[kJump] > 0.0f, r.jumpPromptShown);
    EXPECT_EQ(arena.secondsIntro > 0.0f, r.jumpPromptShown) << "the intro is for those who cannot jump yet";
    EXPECT_EQ(arena.prompt->tip, r.jumpPromptShown ? kJump : -1) << "a learned kind gets no tip either";
    // The stored number must be untouched, not replaced by the one brought into range: 5 stays 5
    // and -4 stays -4. For a count of 0 no key exists and the default answers.
    EXPECT_EQ(platform::Prefs::getInt(kPrefKeys[kJump], 0), r.cleared[kJump]) << "a death clears nothing";
    // The settings are global, so they go back to their defaults for the tests that follow.
    platform::PlaySettings::current() = {};
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ReturningPlayer,
    testing::Values(Returning{"LearnedEverything", {3, 3, 3}, false, {3, 3, 3}},
                    Returning{"LearnedJumping", {5, 0, 1}, false, {3, 0, 1}},
                    Returning{"TwoJumpsCleared", {2, 3, 3}, true, {2, 3, 3}},
                    Returning{"DamagedCount", {-4, 0, 0}, true, {0, 0, 0}},
                    Returning{"LearnedEverythingPromptsKept", {3, 3, 3}, true, {3, 3, 3}, true},
                    Returning{"LearnedJumpingPromptsKept", {5, 0, 1}, true, {3, 0, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Scene data that lists fewer prompts, keys, lead or act times than there are kinds: one line says what
// is missing, the kinds it does list still work, and the run goes on to its end without a fault.
struct Wiring {
    const char* name;
    int listed;  // how many kinds each list names, from jump on
    bool jumpShown;
    bool jumpLit;
};

class PromptWiring : public testing::TestWithParam<Wiring> {};

TEST_P(PromptWiring, MissingEntriesAreOneLineAndTheListedKindsStillWork) {
    const Wiring& w = GetParam();
    // No Arena is used here, so its destructor does not clear the static event; it is emptied by
    // hand before the scene subscribes anew.
    ZuzuzeController::deathEvent.clear();
    test::TestScene scene;
    nlohmann::json prompts = nlohmann::json::array(), cues = nlohmann::json::array(),
                   keys = nlohmann::json::array(), lead = nlohmann::json::array(),
                   act = nlohmann::json::array(), tips = nlohmann::json::array(),
                   children = nlohmann::json::array();
    // The lists run in parallel, with entry i of each belonging to kind i. Stopping at w.listed
    // shortens them all alike: with 1, each names the jump alone.
    for (int kind = 0; kind < w.listed; ++kind) {
        const std::string name = kNames[kind];
        children.push_back(
            {{"name", name}, {"active", false}, {"children", {{{"name", "Now"}, {"active", false}}}}});
        children.push_back({{"name", name + "Tip"}, {"active", false}});
        prompts.push_back("Prompts/" + name);
        cues.push_back("Prompts/" + name + "/Now");
        tips.push_back("Prompts/" + name + "Tip");
        keys.push_back(kPrefKeys[kind]);
        lead.push_back(1.8);
        act.push_back(0.45);
    }
    nlohmann::json objects = test::runnerObjects(
        {.position = {0, 0, 2}, .controller = {{"_defaultSpeed", 0.25}, {"_forceSpeed", 0.35}}});
    // A short track built by hand instead of the seeded arena. The block starts at z 30, which
    // puts its pit at z 78, and no input is given, so the run ends there.
    const nlohmann::json track = nlohmann::json::array({
        {{"name", "Start"},
         {"children",
          {{{"name", "Floor"},
            {"position", {0, -2, 20}},
            {"scale", {4, 4, 44}},
            {"components", {{{"type", "BoxCollider"}}}}}}}},
        // design 1: souls, then a pit at 48 of the block
        {{"name", "Block"}, {"prefab", "blocks/block_02.json"}, {"active", true}, {"position", {0, 0, 30}}},
        {{"name", "Prompts"},
         {"components",
          {{{"type", "HazardPrompt"},
            {"runner", "Player"},
            {"blocks", {"Block"}},
            {"prompts", prompts},
            {"nowCues", cues},
            {"deathTips", tips},
            {"prefKeys", keys},
            {"leadSeconds", lead},
            {"nowSeconds", act}}}},
         {"children", children}},
    });
    objects.insert(objects.end(), track.begin(), track.end());
    scene.loadJson({{"objects", objects}});
    auto& prompt = scene.component<HazardPrompt>("Prompts");
    auto& runner = scene.component<ZuzuzeController>("Player");
    bool shown = false, lit = false;
    // shown and lit latch: once true they stay true, because the prompt is gone again by the time
    // the run has ended.
    for (int i = 0; i < 30 * 60 && runner.live; ++i) {
        scene.frame(1.0f / 60);
        shown = shown || prompt.shown == kJump;
        lit = lit || prompt.now;
    }
    EXPECT_FALSE(runner.live);
    EXPECT_EQ(shown, w.jumpShown);
    EXPECT_EQ(lit, w.jumpLit);
    int lines = 0;
    for (const std::string& line : platform::Log::lines())
        if (line.starts_with("HazardPrompt: Prompts needs")) ++lines;
    // One line for the whole component, not one per short list or per frame: JumpOnly leaves
    // several lists short and still gets a single line.
    EXPECT_EQ(lines, w.listed == kKinds ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Arena, PromptWiring,
                         testing::Values(Wiring{"Complete", 3, true, true}, Wiring{"JumpOnly", 1, true, true},
                                         Wiring{"Nothing", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
