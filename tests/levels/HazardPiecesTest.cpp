/*
 * Builds a small scene as JSON around one hazard prefab and steps it frame by frame until the
 * runner dies, passes the piece or runs out of time. pieceScene lays out the track, and runThrough
 * drives it and returns an Outcome for the tests to judge. The bot in the scene starts disabled,
 * so a test chooses between an idle runner and a played one by calling ArenaBot::switchOnIn after
 * loading and before the first frame. The boss tests also follow the log, the bridge object and
 * the animator's entry counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "arena/ArenaBot.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "player/ZuzuzeController.h"
#include "support/RunnerObjects.h"
#include "support/TestScene.h"

namespace {

using nlohmann::json;

// The hazard pieces as a level places them: the real runner, touch panel and camera, a run-in floor, the
// piece, and a run-out floor after it.
struct Piece {
    const char* name;
    const char* prefab;
    // Extent along z. It places the run-out floor and bounds where a death counts as the piece's
    // own, so it has to agree with the prefab.
    float length;
};

// The boss tests take the third entry by index, so a new piece belongs at the end.
const Piece kPieces[] = {
    {"ClosingWall", "hazards/closing_wall.json", 36},
    {"SpikeTrap", "hazards/spike_trap.json", 24},
    {"BossArena", "hazards/boss_arena.json", 160},
};

constexpr float kRunIn = 20.0f;

// A slab from z0 to z1, one unit thick and centred at y -0.5, which puts its top at y 0, where the
// runner starts. RunIn, from 0 to 20, gets centre z 10 and length 20.
json floorObject(const std::string& name, float z0, float z1) {
    return {{"name", name},
            {"position", {0, -0.5, (z0 + z1) / 2}},
            {"scale", {4, 1, z1 - z0}},
            {"components", {{{"type", "BoxCollider"}}}}};
}

json pieceScene(const Piece& piece) {
    const float end = kRunIn + piece.length;
    json objects = test::runnerObjects({.position = {0, 0, 2}});
    objects.push_back({{"name", "Bot"},
                       {"components",
                        {{{"type", "ArenaBot"},
                          {"enabled", false},
                          {"mobileInput", "Canvas/Input"},
                          {"runner", "Player"},
                          {"blocks", {"Track"}}}}}});
    objects.push_back({{"name", "Track"},
                       {"children",
                        {floorObject("RunIn", 0, kRunIn),
                         {{"name", "Piece"}, {"prefab", piece.prefab}, {"position", {0, 0, kRunIn}}},
                         floorObject("RunOut", end, end + 200)}}});
    // A trigger below the whole track, from y -16 to -12 and z -1000 to 1000, for a runner who
    // falls through a gap.
    objects.push_back({{"name", "Abyss"},
                       {"tag", "Death_Out"},
                       {"position", {0, -14, 0}},
                       {"scale", {80, 4, 2000}},
                       {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}});
    return {{"objects", objects}};
}

struct Outcome {
    bool alive;
    float z;
};

Outcome runThrough(test::TestScene& scene, const Piece& piece, float fps) {
    auto& runner = scene.component<ZuzuzeController>("Player");
    // Five units onto the run-out floor: for SpikeTrap 20 + 24 + 5 = 49.
    const float goal = kRunIn + piece.length + 5.0f;
    // The limit is 60 simulated seconds at whatever rate: 1800 frames at 30 fps, 8640 at 144.
    for (int frame = 0; frame < static_cast<int>(60.0f * fps); ++frame) {
        scene.frame(1.0f / fps);
        if (!runner.live || scene.object("Player").transform.position().z > goal) break;
    }
    return {runner.live, scene.object("Player").transform.position().z};
}

class HazardPiece : public testing::TestWithParam<Piece> {};

TEST_P(HazardPiece, KillsARunnerWhoDoesNothingInsideThePiece) {
    const Piece& piece = GetParam();
    test::TestScene scene;
    scene.loadJson(pieceScene(piece));
    const Outcome out = runThrough(scene, piece, 60.0f);
    EXPECT_FALSE(out.alive);
    // The death must lie within the piece, for SpikeTrap between z 20 and 44, so a runner lost on
    // either plain floor fails the test.
    EXPECT_GT(out.z, kRunIn);
    EXPECT_LT(out.z, kRunIn + piece.length);
}

TEST_P(HazardPiece, TheBotGetsThroughAtAnyFrameRate) {
    const Piece& piece = GetParam();
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            test::TestScene scene;
            // Seeded before loading, so that random draws made while the scene is built repeat as
            // well.
            platform::Random::seed(seed);
            scene.loadJson(pieceScene(piece));
            ASSERT_EQ(ArenaBot::switchOnIn(scene.world), 1);
            const Outcome out = runThrough(scene, piece, fps);
            EXPECT_TRUE(out.alive) << platform::Log::lines().size() << " y "
                                   << scene.object("Player").transform.position().y << " " << piece.name
                                   << " at " << fps << " fps, seed " << seed << ": died at z " << out.z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, HazardPiece, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<Piece>& info) {
                             return std::string(info.param.name);
                         });

// The bridge stands whole, in its place, from the moment its block is shown until the tail strikes it.
TEST(HazardPieces, TheBridgeStandsUntilTheTailStrikes) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        // The log is global: a strike left in it by the previous frame rate would end the loop
        // below at once.
        platform::Log::clear();
        test::TestScene scene;
        scene.loadJson(pieceScene(kPieces[2]));
        ArenaBot::switchOnIn(scene.world);
        const platform::GameObject& bridge = scene.object("Track/Piece/Bridge");
        const auto& log = platform::Log::lines();
        int frames = 0;
        // The count is tested first, so frames stops rising once the tail has struck. The checks
        // in the body look at the state before each step, which leaves out the frame of the strike
        // itself.
        while (std::count(log.begin(), log.end(), "InCollider") == 0 &&
               frames++ < static_cast<int>(30 * fps)) {
            ASSERT_TRUE(bridge.activeSelf()) << "frame " << frames;
            ASSERT_TRUE(bridge.transform.localPosition() == glm::vec3(0.0f)) << "frame " << frames;
            scene.frame(1.0f / fps);
        }
        EXPECT_GT(frames, static_cast<int>(fps)) << "the runner takes seconds to reach the tail's volume";
        EXPECT_EQ(std::count(log.begin(), log.end(), "InCollider"), 1) << "the tail struck";
    }
}

TEST(HazardPieces, TheBossStrikesWithItsTailOnceAndTheBridgeFalls) {
    test::TestScene scene;
    scene.loadJson(pieceScene(kPieces[2]));
    ArenaBot::switchOnIn(scene.world);
    const Outcome out = runThrough(scene, kPieces[2], 60.0f);
    ASSERT_TRUE(out.alive) << out.z;
    const auto& log = platform::Log::lines();
    // std::count compares whole entries, so an InCollider2 is not counted among the InCollider
    // ones.
    EXPECT_EQ(std::count(log.begin(), log.end(), "InCollider2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "InCollider"), 1);
    EXPECT_FALSE(scene.object("Track/Piece/Bridge").activeSelf());
    auto& boss = scene.component<platform::Animator>("Track/Piece/Boss");
    EXPECT_EQ(boss.timesEntered("Hand1(jump)"), 2);
    EXPECT_EQ(boss.timesEntered("Hand2(Tackle)"), 2);
    EXPECT_EQ(boss.timesEntered("Tail"), 1);
}

}  // namespace
