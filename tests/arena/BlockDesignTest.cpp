// No block design leaves a live runner standing still: with no input the runner passes each design or
// dies on it, and the bot passes every one. Each design is met as the chain places it, flush with the
// floor before it or one unit higher (the highest step the chain makes).
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "arena/ArenaBot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/RunnerObjects.h"
#include "support/TestScene.h"

namespace {

using json = nlohmann::json;

constexpr float kBlockAt = 30.0f;
constexpr float kSeconds = 45.0f;
constexpr float kStallSeconds = 2.0f;

// rise is the height of the block's origin above the start floor's upper face, which lies at 0.
struct Case {
    int design;
    bool bot;
    float rise;
};

std::string blockFile(int design) {
    char name[32];
    std::snprintf(name, sizeof name, "blocks/block_%02d.json", design);
    return name;
}

// The start floor is centred at z 20 and 44 long, so it spans -2 to 42 and reaches 12 past the
// block's origin at 30. The bot is part of the scene in every case; c.bot only sets its "enabled"
// flag, so runs with and without input share the same track.
json sceneFor(const Case& c) {
    const json start = {
        {"name", "Start"},
        {"position", {0, 0, 0}},
        {"children", json::array({{{"name", "Floor"},
                                   {"position", {0, -2, 20}},
                                   {"scale", {4, 4, 44}},
                                   {"components", json::array({{{"type", "BoxCollider"}}})}}})}};
    json block = {{"name", "Block"},
                  {"prefab", blockFile(c.design)},
                  {"active", true},
                  {"position", {0, c.rise, kBlockAt}}};
    json objects = test::runnerObjects(
        {.position = {0, 0, 2}, .controller = {{"_defaultSpeed", 0.25}, {"_forceSpeed", 0.35}}});
    const json track = json::array({
        start,
        block,
        {{"name", "Bot"},
         {"components", json::array({{{"type", "ArenaBot"},
                                      {"enabled", c.bot},
                                      {"mobileInput", "Canvas/Input"},
                                      {"runner", "Player"},
                                      {"blocks", json::array({"Start", "Block"})}}})}},
    });
    // The runner's objects come first in the list, then the start floor, the block and the bot
    // that refers to them by name.
    objects.insert(objects.end(), track.begin(), track.end());
    return {{"objects", objects}};
}

class BlockDesign : public testing::TestWithParam<Case> {};

TEST_P(BlockDesign, TheRunnerPassesOrDiesButNeverStalls) {
    const Case c = GetParam();
    platform::Time::reset();
    resetRegistryToInitial();
    test::TestScene scene;
    scene.loadJson(sceneFor(c));
    ZuzuzeController& runner = scene.component<ZuzuzeController>("Player");
    platform::GameObject& model = scene.object("Player/Zuzuze");
    // Passing means getting 2 beyond the design's end marker: with "EndBlock" at local z 60 that
    // is 30 + 60 + 2 = 92.
    const float passedAt = kBlockAt + scene.object("Block/EndBlock").transform.localPosition().z + 2.0f;
    // Starting far behind the track makes the first frame count as progress.
    float lastZ = -1000.0f, still = 0.0f;
    bool passed = false;
    for (float t = 0.0f; t < kSeconds && runner.live && !passed; t += 0.02f) {
        scene.frame(0.02f);
        const float z = model.transform.position().z;
        passed = z > passedAt;
        // A frame that gains more than 0.01 in z clears the timer; any other adds its 0.02 s. A
        // runner creeping at less than 0.5 units per second therefore counts as still, and about
        // 100 such frames in a row fail the test.
        still = z > lastZ + 0.01f ? 0.0f : still + 0.02f;
        lastZ = z;
        ASSERT_LT(still, kStallSeconds) << "design " << c.design << " holds a live runner still at z " << z;
    }
    // The loop can also run out of its 45 s with the runner alive and moving but short of the end,
    // which fails here.
    EXPECT_TRUE(passed || !runner.live) << "design " << c.design;
    // Without input a death is an accepted outcome; with the bot only a pass is.
    if (c.bot) {
        EXPECT_TRUE(passed) << "the bot did not pass design " << c.design << ", died at z " << lastZ;
    }
}

// 24 designs, each with and without the bot and at both heights, make 96 cases.
std::vector<Case> allDesigns() {
    std::vector<Case> cases;
    for (int design = 0; design < 24; ++design)
        for (bool bot : {false, true})
            for (float rise : {0.0f, 1.0f}) cases.push_back({design, bot, rise});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Arena, BlockDesign, testing::ValuesIn(allDesigns()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Every field of the case goes into the name, which keeps it unique:
                             // design 10 with the bot at rise 1 becomes "Block10BotStepUp".
                             return "Block" + std::to_string(info.param.design) +
                                    (info.param.bot ? "Bot" : "NoInput") +
                                    (info.param.rise > 0 ? "StepUp" : "Flush");
                         });

}  // namespace
