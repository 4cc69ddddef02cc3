// Every block design, alone on a short track, is passed by the bot at the speeds of each difficulty that
// draws it: Easy draws designs 0 to 11, Medium 0 to 17, Hard all 24.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "arena/ArenaBot.h"
#include "platform/core/ContentDirectory.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/RunnerObjects.h"
#include "support/TestScene.h"

namespace {

using nlohmann::json;

// One row ties a range of designs to the two runner speeds they are tried at. designsDrawn is an
// exclusive upper bound on the design index.
struct Difficulty {
    const char* name;
    int designsDrawn;
    float defaultSpeed;
    float forceSpeed;
};
constexpr Difficulty kDifficulties[] = {
    {"Easy", 12, 0.2f, 0.3f}, {"Medium", 18, 0.25f, 0.35f}, {"Hard", 24, 0.3f, 0.4f}};
constexpr float kBlockStart = 50.0f;

struct Case {
    int design;
    Difficulty difficulty;
};

// Pairs each difficulty with each design it draws: 12 + 18 + 24 makes 54 cases. Designs 0 to 11
// appear three times, once at each pair of speeds.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Difficulty& d : kDifficulties)
        for (int design = 0; design < d.designsDrawn; ++design) all.push_back({design, d});
    return all;
}

// Pads the index to two digits, so design 7 gives "blocks/block_07.json". The track uses this path
// as a prefab name, and designLength opens it under "prefabs".
std::string designFile(int design) {
    char name[32];
    std::snprintf(name, sizeof name, "blocks/block_%02d.json", design);
    return name;
}

// Takes the local z of the design's "EndBlock" child plus 12, so an end at 60 gives 72. A design
// without that child gives 0, which the test's check on the length turns into a failure.
float designLength(int design) {
    std::ifstream in(platform::ContentDirectory::path() / "prefabs" / designFile(design));
    const json block = json::parse(in);
    for (const json& child : block["children"])
        if (child["name"] == "EndBlock") return child["position"][2].get<float>() + 12.0f;
    return 0.0f;
}

// The slab is 4 high with its centre 2 below top, so its upper face lies at top. The trigger under
// it reaches from top - 60 to top - 14: a top of -2 gives -62 to -16.
json floor(const char* name, float top, float from, float to) {
    const float mid = 0.5f * (from + to);
    return {{"name", name},
            {"children",
             {{{"name", "Floor"},
               {"position", {0, top - 2, mid}},
               {"scale", {4, 4, to - from}},
               {"components", {{{"type", "BoxCollider"}}}}},
              {{"name", "DeathOut"},
               {"tag", "Death_Out"},
               {"position", {0, top - 37, mid}},
               {"scale", {6, 46, to - from}},
               {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
}

// The start platform, the design under test as the chain places it (the next block 2 lower), and a run-off.
json trackWith(const Case& c, float length) {
    json objects = test::runnerObjects({.controller = {{"_defaultSpeed", c.difficulty.defaultSpeed},
                                                       {"_forceSpeed", c.difficulty.forceSpeed}}});
    objects.push_back(floor("Start", 0.0f, -10.0f, kBlockStart + 2.0f));
    objects.push_back({{"name", "Block"},
                       {"prefab", designFile(c.design)},
                       {"active", true},
                       {"position", {0, 0, kBlockStart}}});
    // Since length already counts 12 past "EndBlock", taking off 7 leaves a gap of 5 after that
    // marker. With the marker at 60, the run-off spans z 115 to 202 and the test's goal is at 126.
    objects.push_back(floor("RunOff", -2.0f, kBlockStart + length - 7.0f, kBlockStart + length + 80.0f));
    objects.push_back({{"name", "Bot"},
                       {"components",
                        {{{"type", "ArenaBot"},
                          {"mobileInput", "Canvas/Input"},
                          {"runner", "Player"},
                          {"blocks", {"Block"}}}}}});
    return {{"objects", objects}};
}

class EachDesign : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // These belong to the classes, not to a scene, so what one case leaves in them would reach
        // the next.
        ZuzuzeController::deathEvent.clear();
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
    }
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }
};

TEST_P(EachDesign, IsPassedByTheBot) {
    const Case c = GetParam();
    const float length = designLength(c.design);
    ASSERT_GT(length, 40.0f);
    test::TestScene scene;
    scene.loadJson(trackWith(c, length));
    auto& runner = scene.component<ZuzuzeController>("Player");
    platform::GameObject& model = scene.object("Player/Zuzuze");
    const float goal = kBlockStart + length + 4.0f;
    // At most 2000 frames, 40 s of play. Death, the goal and the time limit all end the loop, so
    // the two checks below tell a death from a runner that is alive but short of the goal.
    for (int frame = 0; frame < 50 * 40 && runner.live && model.transform.position().z < goal; ++frame)
        scene.frame(0.02f);
    EXPECT_TRUE(runner.live) << "died at z " << model.transform.position().z;
    EXPECT_GE(model.transform.position().z, goal) << "stuck";
}

INSTANTIATE_TEST_SUITE_P(Arena, EachDesign, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.difficulty.name) + "_design" + std::to_string(info.param.design);
});

}  // namespace
