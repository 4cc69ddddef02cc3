// The story levels teach the moves as the arena does, counting in the same preferences: a newcomer who
// gives no input in level 1 sees the jump prompt before the first spikes and the jump tip on the lose panel;
// a player who learned the move, in the arena or a level, sees neither. A runner put back along the track
// (as a revive at a checkpoint does) is prompted again for what is ahead of it once more.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "arena/HazardPrompt.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/PromptKinds.h"
#include "support/TestScene.h"

namespace {

using test::prompts::kJump;
using test::prompts::kKinds;
using test::prompts::kNames;
using test::prompts::kPrefKeys;
using test::prompts::kSlide;
// Level 1's first spikes start at world z 86, its first bar at 176.
constexpr float kFirstSpikesZ = 86.0f;
constexpr float kFirstBarZ = 176.0f;

// Level 1 as a player meets it, with the preference counts the player brings.
struct LevelOne {
    test::TestScene scene;
    HazardPrompt* prompt = nullptr;
    ZuzuzeController* runner = nullptr;
    platform::GameObject* model = nullptr;

    explicit LevelOne(const std::array<int, kKinds>& cleared) {
        ZuzuzeController::deathEvent.clear();
        resetRegistryToInitial();
        for (int kind = 0; kind < kKinds; ++kind)
            if (cleared[kind] != 0) platform::Prefs::setInt(kPrefKeys[kind], cleared[kind]);
        scene.loadScene("DawnColonnade");
        prompt = &scene.component<HazardPrompt>("LevelCanvas/Prompts");
        runner = &scene.component<ZuzuzeController>("Player");
        model = &scene.object("Player/Zuzuze");
    }
    ~LevelOne() {
        ZuzuzeController::deathEvent.clear();
        resetRegistryToInitial();
    }

    float z() const { return model->transform.position().z; }
    bool shows(int kind) {
        return scene.object(std::string("LevelCanvas/Prompts/") + kNames[kind]).activeInHierarchy();
    }
    bool tipShown(int kind) {
        return scene.object(std::string("LevelCanvas/LosePanel/Tips/") + kNames[kind]).activeInHierarchy();
    }
    bool losePanelUp() { return scene.object("LevelCanvas/LosePanel").activeInHierarchy(); }
};

struct Newcomer {
    const char* name;
    std::array<int, kKinds> cleared;
    bool taught;  // shown the jump prompt, the intro and the jump tip
};

class LevelPromptWithoutInput : public testing::TestWithParam<Newcomer> {};

TEST_P(LevelPromptWithoutInput, TheJumpPromptComesBeforeTheFirstSpikesAndItsTipOnTheLosePanel) {
    const Newcomer& c = GetParam();
    LevelOne level(c.cleared);
    float jumpShownFor = 0.0f, otherShownFor = 0.0f, introFor = 0.0f, shownAtZ = 0.0f;
    bool lit = false;
    for (int i = 0; i < 30 * 60 && !level.losePanelUp(); ++i) {
        level.scene.frame(1.0f / 60.0f);
        if (level.shows(kJump)) {
            jumpShownFor += 1.0f / 60.0f;
            shownAtZ = level.z();
        }
        for (int kind = 1; kind < kKinds; ++kind)
            if (level.shows(kind)) otherShownFor += 1.0f / 60.0f;
        if (level.scene.object("LevelCanvas/Prompts/Intro").activeInHierarchy()) introFor += 1.0f / 60.0f;
        lit = lit || level.prompt->now;
    }
    ASSERT_FALSE(level.runner->live);
    ASSERT_TRUE(level.losePanelUp()) << "no checkpoint reached: no revive is offered";
    EXPECT_GT(level.z(), kFirstSpikesZ - 2.0f) << "the run ended at the first spikes";
    EXPECT_LT(level.z(), kFirstSpikesZ + 3.0f);
    EXPECT_EQ(otherShownFor, 0.0f);
    if (c.taught) {
        EXPECT_GT(jumpShownFor, 1.2f) << "up well before the spikes";
        EXPECT_LT(shownAtZ, kFirstSpikesZ);
        EXPECT_TRUE(lit);
        EXPECT_GT(introFor, 4.0f);
    } else {
        EXPECT_EQ(jumpShownFor, 0.0f);
        EXPECT_EQ(introFor, 0.0f);
    }
    EXPECT_EQ(level.tipShown(kJump), c.taught);
    for (int kind = 1; kind < kKinds; ++kind) EXPECT_FALSE(level.tipShown(kind)) << kNames[kind];
    EXPECT_EQ(platform::Prefs::getInt(kPrefKeys[kJump], 0), c.cleared[kJump]) << "a death clears nothing";
}

INSTANTIATE_TEST_SUITE_P(LevelOne, LevelPromptWithoutInput,
                         testing::Values(Newcomer{"Newcomer", {0, 0, 0}, true},
                                         Newcomer{"TwoJumpsCleared", {2, 0, 0}, true},
                                         Newcomer{"LearnedEverything", {3, 3, 3}, false},
                                         Newcomer{"LearnedJumping", {3, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bot plays level 1 for a player who has learned everything but sliding; past the first bar the runner
// is put back before it, closer than a whole track reset: the bar is ahead again, and so is its prompt.
struct PutBack {
    const char* name;
    float distance;  // how far back of the bar's start the runner is put
};

class LevelPromptPutBack : public testing::TestWithParam<PutBack> {};

TEST_P(LevelPromptPutBack, TheObstaclesAheadAgainArePromptedAgain) {
    LevelOne level({3, 0, 3});
    level.scene.component<ArenaBot>("LevelCanvas").setEnabled(true);
    auto runUntilPast = [&](float z) {
        bool slideShown = false;
        for (int i = 0; i < 60 * 60 && level.runner->live && level.z() < z; ++i) {
            level.scene.frame(1.0f / 60.0f);
            slideShown = slideShown || level.shows(kSlide);
        }
        return slideShown;
    };
    EXPECT_TRUE(runUntilPast(kFirstBarZ + 12.0f)) << "the first bar is prompted";
    ASSERT_TRUE(level.runner->live);
    EXPECT_EQ(level.prompt->cleared[kSlide], 1);
    platform::Transform& body = level.runner->transform();
    body.setPosition({0.0f, body.position().y, kFirstBarZ - GetParam().distance});
    EXPECT_TRUE(runUntilPast(kFirstBarZ + 12.0f)) << "the bar put ahead again is prompted again";
    ASSERT_TRUE(level.runner->live);
    EXPECT_EQ(level.prompt->cleared[kSlide], 2);
}

INSTANTIATE_TEST_SUITE_P(LevelOne, LevelPromptPutBack,
                         testing::Values(PutBack{"Near", 30.0f}, PutBack{"FurtherBack", 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
