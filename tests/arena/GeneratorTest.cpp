/*
 * Checks the arena's block generator by calling GenerationBlocks() directly, one call per chain
 * step, instead of playing the game up to each situation. The tests write the state a step reads
 * (the meter's metres, the indices r and rDynamic, the runner's position), take a step, then read
 * back the chain in _dynamicsBlocks, whose last element is the newest block. Anything to be
 * compared with the chain before a step has to be read before the call, because the step changes
 * both the chain and the indices. The origin reset takes two calls: the first places a block near
 * the origin, the second moves the runner onto it. The last test builds its own small scene to get
 * a pool of only four blocks.
 */
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "arena/Generator.h"
#include "arena/LevelController.h"
#include "platform/physics/CharacterBody.h"
#include "platform/render/Camera.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"
#include "support/TestScene.h"

namespace {

using Level = LevelController::eLevels;

// Loads the full Arena scene anew for each test. The pointers refer to components that belong to
// `scene`, so they must not be used beyond it.
struct GeneratorInArena : ::testing::Test {
    test::TestScene scene;
    Generator* generator = nullptr;
    MetronomCtrl* meter = nullptr;
    ZuzuzeController* runner = nullptr;

    // The death event and the two managers hold static state that outlives a scene, so they are
    // reset before loading; otherwise a test could start with what an earlier one left behind.
    void SetUp() override {
        ZuzuzeController::deathEvent.clear();
        Xp_manager::resetToInitial();
        Gold_manager::resetToInitial();
        scene.loadScene("Arena");
        generator = &scene.component<Generator>("Generator");
        meter = &scene.component<MetronomCtrl>("ArenaCanvas/Metronom");
        runner = &scene.component<ZuzuzeController>("Player");
    }
    void TearDown() override { ZuzuzeController::deathEvent.clear(); }

    // Counts the copies by their own active flag, whatever the state of their parents, since that
    // flag is what puts a copy on the track or takes it off.
    int liveCopies() const {
        int n = 0;
        for (const auto* block : generator->_instantiateBlocks) n += block->activeSelf() ? 1 : 0;
        return n;
    }
    // Needs a chain that is not empty and a last block with an "EndBlock" child, as neither is
    // checked. Call it before a step to get the point the new block is placed from; after the step
    // it gives the new block's own end.
    glm::vec3 endOfChain() const {
        return generator->_dynamicsBlocks.back()->findChild("EndBlock")->transform.position();
    }
};

// No step is taken here: loading the scene has already placed the first block.
TEST_F(GeneratorInArena, FirstStepPlacesOneOfTheFirstFourBlocksAtTheStart) {
    ASSERT_EQ(generator->_instantiateBlocks.size(), 24u);
    ASSERT_EQ(generator->_dynamicsBlocks.size(), 1u);
    EXPECT_EQ(liveCopies(), 1);
    const auto* first = generator->_dynamicsBlocks.front();
    // A block that is not one of the pool's copies would give the index 24 and fail the check
    // below.
    const auto at =
        std::find(generator->_instantiateBlocks.begin(), generator->_instantiateBlocks.end(), first) -
        generator->_instantiateBlocks.begin();
    EXPECT_LT(at, 4);
    EXPECT_EQ(first->transform.localPosition(), glm::vec3(0.06f, -1.2f, 48.65f));
}

// The cases share one generator and must stay in this order: the last one, back at 10 m, expects
// Hard only because the 801 m case has already raised the level.
TEST_F(GeneratorInArena, DistanceRaisesTheLevelAndTheRunnersSpeeds) {
    struct Case {
        float metres;
        Level level;
        float defaultSpeed, forceSpeed;
    } cases[] = {{222.9f, Level::Easy, 0.2f, 0.3f},
                 {223.0f, Level::Medium, 0.25f, 0.35f},
                 {800.9f, Level::Medium, 0.25f, 0.35f},
                 {801.0f, Level::Hard, 0.3f, 0.4f},
                 {10.0f, Level::Hard, 0.3f, 0.4f}};  // the level never goes down
    for (const Case& c : cases) {
        meter->metros = c.metres;
        generator->GenerationBlocks();
        EXPECT_EQ(generator->lvlController->level, c.level) << c.metres;
        EXPECT_FLOAT_EQ(runner->_defaultSpeed, c.defaultSpeed) << c.metres;
        EXPECT_FLOAT_EQ(runner->_forceSpeed, c.forceSpeed) << c.metres;
    }
}

TEST_F(GeneratorInArena, ChainStepsNeverDrawThePreviousPairAndKeepThreeBlocks) {
    struct Case {
        float metres;
        // One past the highest index the level may draw, so 12 allows 0 to 11. The distances rise
        // from case to case because a level once reached is kept.
        int bound;
    } cases[] = {{0.0f, 12}, {300.0f, 18}, {900.0f, 24}};
    for (const Case& c : cases) {
        meter->metros = c.metres;
        for (int step = 0; step < 400; ++step) {
            const int before = generator->r;
            // After 10 or 11 the next block is forced to be 2 or 3 instead of being drawn freely,
            // so the rule against repeating a pair is not checked for that step.
            const bool special = generator->rDynamic == 10 || generator->rDynamic == 11;
            generator->GenerationBlocks();
            EXPECT_LE(generator->_dynamicsBlocks.size(), 3u);
            EXPECT_LE(liveCopies(), 3);
            EXPECT_LT(generator->r, c.bound);
            if (!special) {
                // Halving the index gives its pair: 6 and 7 both give 3, so neither may follow the
                // other.
                EXPECT_NE(generator->r / 2, before / 2) << "step " << step;
            }
        }
    }
}

// The next index comes from the side of the previous pair with at least as many indices as the other,
// up to 12 in Easy, 18 in Medium and 24 in Hard. With every copy off the track no redraw gets in the way.
TEST_F(GeneratorInArena, TheNextIndexIsDrawnFromTheLargerSideOfThePreviousPair) {
    // `from` is included and `to` is not. After 4 in Easy, the pair 4-5 leaves four indices below
    // (0 to 3) and six above (6 to 11), so the draw is from 6 to 11. After 8 in Medium both sides
    // have eight, and the tie goes to the upper side, 10 to 17.
    struct Case {
        float metres;
        int previous;
        int from, to;
    } cases[] = {{0.0f, 4, 6, 12},     {0.0f, 5, 6, 12},    {0.0f, 6, 0, 6},     {0.0f, 7, 0, 6},
                 {300.0f, 8, 10, 18},  {300.0f, 9, 10, 18}, {300.0f, 10, 0, 10}, {900.0f, 0, 2, 24},
                 {900.0f, 11, 12, 24}, {900.0f, 12, 0, 12}};
    for (const Case& c : cases) {
        meter->metros = c.metres;
        int lowest = INT_MAX;
        int highest = INT_MIN;
        // Enough draws to meet both ends of the widest range: with 22 equally likely indices, a
        // given one stays undrawn in 300 tries about once in a million.
        for (int draw = 0; draw < 300; ++draw) {
            for (auto* block : generator->_instantiateBlocks) block->setActive(false);
            // Each step overwrites both indices, so they are set again for every draw; 0 in
            // rDynamic keeps the forced choice after 10 or 11 out of the way.
            generator->r = c.previous;
            generator->rDynamic = 0;
            generator->GenerationBlocks();
            lowest = std::min(lowest, generator->r);
            highest = std::max(highest, generator->r);
        }
        EXPECT_EQ(lowest, c.from) << c.metres << " m after block " << c.previous;
        EXPECT_EQ(highest, c.to - 1) << c.metres << " m after block " << c.previous;
    }
}

// Away from the special pairs, each level places the next block at x 0 with its own rise and gap after
// the end of the chain: Easy rises -5 to 3 with gaps 5 to 7; Medium and Hard rise 3 or drop 6 to 9, with
// gaps 8 to 9 and 10 to 11.
TEST_F(GeneratorInArena, EachLevelPlacesTheNextBlockWithItsOwnRiseAndGap) {
    struct Case {
        float metres;
        std::set<int> rises;
        std::set<int> gaps;
    } cases[] = {{0.0f, {-5, -4, -3, -2, -1, 0, 1, 2, 3}, {5, 6, 7}},
                 {300.0f, {-9, -8, -7, -6, 3}, {8, 9}},
                 {900.0f, {-9, -8, -7, -6, 3}, {10, 11}}};
    for (const Case& c : cases) {
        meter->metros = c.metres;
        std::set<int> rises;
        std::set<int> gaps;
        for (int step = 0; step < 300; ++step) {
            // Both values describe the chain before the step and are lost once it has run.
            const int previous = generator->rDynamic;
            const glm::vec3 end = endOfChain();
            generator->GenerationBlocks();
            // Blocks 8 and 9, whatever follows them, and whatever follows 10 or 11 have placements
            // of their own, which would add foreign values to the sets.
            if ((previous >= 8 && previous <= 11) || generator->r == 8 || generator->r == 9) continue;
            const glm::vec3 placed = generator->_dynamicsBlocks.back()->transform.position();
            EXPECT_EQ(placed.x, 0.0f);
            // Subtracting large float positions can leave a small error, so the difference is
            // rounded: -4.9998 counts as -5, where a plain cast would give -4.
            rises.insert(static_cast<int>(std::lround(placed.y - end.y)));
            gaps.insert(static_cast<int>(std::lround(placed.z - end.z)));
        }
        // Comparing whole sets shows both that no other value occurs and that every listed one
        // does.
        EXPECT_EQ(rises, c.rises) << c.metres << " m";
        EXPECT_EQ(gaps, c.gaps) << c.metres << " m";
    }
}

TEST_F(GeneratorInArena, BlockTenOrElevenIsFollowedByPairTwoThreeWithItsLogLines) {
    struct Case {
        int previous;
        bool threeLive;
        int next;
    } cases[] = {{10, false, 3}, {11, false, 3}, {10, true, 2}, {11, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        generator->GenerationBlocks();
        generator->rDynamic = c.previous;
        // The flag of copy 3 decides the outcome: 3 is taken while it is off the track, otherwise
        // 2, which is kept free here.
        generator->_instantiateBlocks[3]->setActive(c.threeLive);
        generator->_instantiateBlocks[2]->setActive(false);
        const glm::vec3 end = endOfChain();
        // The log is compared as a whole, so it may hold only the lines of the step that follows.
        platform::Log::clear();
        generator->GenerationBlocks();
        EXPECT_EQ(generator->r, c.next) << "copy 3 live: " << c.threeLive;
        EXPECT_EQ(platform::Log::lines(),
                  (std::vector<std::string>{"LAST block is 10 or 11", std::to_string(c.next),
                                            "rDynamic: " + std::to_string(c.previous)}));
        EXPECT_EQ(generator->_dynamicsBlocks.back()->transform.position(),
                  glm::vec3(0.0f, end.y - 5.0f, end.z + 2.0f));
    }
}

// Whatever the draw picks (the redraw after 10 and 11, the twin sent to the origin at a reset, a block
// that follows 10 or 11 while 2 and 3 are both on the track), a block on the track is never moved: it
// may be the one under the runner.
TEST_F(GeneratorInArena, AChainStepNeverMovesABlockOnTheTrack) {
    platform::GameObject& player = *generator->player;
    for (int step = 0; step < 4000; ++step) {
        // One metre per step takes the run through Easy, Medium from step 223 and Hard from step
        // 801.
        meter->metros = static_cast<float>(step);
        // Forces the special case now and then, with both indices: step 3 sets 11, step 10 sets
        // 10.
        if (step % 7 == 3) generator->rDynamic = 10 + step % 2;
        // A copy of the list, because the step adds to the chain and retires blocks from it; the
        // positions are saved too, as the copied pointers still lead to the live blocks.
        const std::vector<platform::GameObject*> before = generator->_dynamicsBlocks;
        std::vector<glm::vec3> places;
        for (const auto* block : before) places.push_back(block->transform.position());
        // the runner stands on the last block, past z 3000 every so often
        const glm::vec3 on = before.back()->transform.position();
        player.transform.setPosition({0.0f, on.y + 1.0f, step % 5 == 0 ? 3001.0f : on.z + 20.0f});
        generator->GenerationBlocks();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!before[i]->activeSelf()) continue;  // retired
            ASSERT_EQ(before[i]->transform.position(), places[i])
                << "step " << step << " moved block " << i << " of " << before.size() << " on the track";
        }
    }
}

TEST_F(GeneratorInArena, PairEightNineSitsDeepAndTheNextBlockFollowsClosely) {
    // Blocks 8 and 9 come up by chance, so steps are taken until one does; the checks then run
    // once and the test returns.
    for (int step = 0; step < 2000 && generator->r != 8 && generator->r != 9; ++step) {
        const glm::vec3 end = endOfChain();
        generator->GenerationBlocks();
        if (generator->r == 8 || generator->r == 9) {
            EXPECT_EQ(generator->_dynamicsBlocks.back()->transform.position(),
                      glm::vec3(0.0f, end.y - 28.0f, end.z + 3.0f));
            const glm::vec3 deepEnd = endOfChain();
            generator->GenerationBlocks();
            const float gap = generator->_dynamicsBlocks.back()->transform.position().z - deepEnd.z;
            if (generator->rDynamic != 8 && generator->rDynamic != 9) {
                EXPECT_GE(gap, 4.0f);
                EXPECT_LE(gap, 5.0f);
            }
            return;
        }
    }
    // Reached only when the loop ends without a check, so the test cannot pass without having
    // tested anything.
    FAIL() << "no block 8 or 9 was drawn";
}

TEST_F(GeneratorInArena, OriginResetPutsTheRunnerOnTheTwinNearTheOrigin) {
    generator->GenerationBlocks();
    generator->GenerationBlocks();
    platform::GameObject& player = *generator->player;
    player.transform.setPosition({0.0f, 5.0f, 3001.0f});
    generator->GenerationBlocks();
    EXPECT_EQ(generator->procedure, 3);
    ASSERT_EQ(generator->_dynamicsBlocks.size(), 3u);
    EXPECT_EQ(generator->_dynamicsBlocks.back()->transform.position(), glm::vec3(0.0f, 0.0f, 50.0f));
    // With three blocks in the chain and the twin last, this is the block that was last before the
    // twin was placed. The runner must keep its offset from it: had it stood at y 2 and z 2980,
    // the offset would be 3 and 21, and the runner would land at y 3 and z 71.
    const platform::GameObject* onto = generator->_dynamicsBlocks[1];
    const glm::vec3 offset = glm::vec3(0.0f, 5.0f, 3001.0f) - onto->transform.position();
    // Set by hand so that the check for false below proves the reset cleared it.
    runner->AlreadyInCollider = true;
    generator->GenerationBlocks();
    EXPECT_EQ(generator->procedure, 1);
    EXPECT_TRUE(generator->is2000);
    EXPECT_FALSE(runner->AlreadyInCollider);
    EXPECT_EQ(generator->_dynamicsBlocks.size(), 3u);
    const glm::vec3 p = player.transform.position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.y, offset.y, 1e-3f);
    EXPECT_NEAR(p.z, offset.z + 50.0f, 1e-3f);
    EXPECT_TRUE(player.activeSelf());
}

// The runner is moved without being switched off, so a slide under way at the reset still ends.
TEST_F(GeneratorInArena, ASlideUnderWayAtTheOriginResetEndsAsUsual) {
    generator->GenerationBlocks();
    generator->GenerationBlocks();
    scene.frame(0.02f);
    platform::GameObject& player = *generator->player;
    player.transform.setPosition({0.0f, 5.0f, 3001.0f});
    generator->GenerationBlocks();
    // The slide starts between the step that places the twin and the step that moves the runner,
    // so the move falls in the middle of it. The runner's own controller being off confirms the
    // slide is under way.
    runner->SwitchCollider();
    scene.component<ZuzuzeAnimation>("Player/Zuzuze").podkatfunc();
    ASSERT_FALSE(runner->_charController->enabled());
    generator->GenerationBlocks();
    ASSERT_EQ(generator->procedure, 1);
    scene.run(1.0f, 50.0f);
    EXPECT_TRUE(runner->_charController->enabled());
    EXPECT_FALSE(
        scene.component<ZuzuzeSwitchControllerToPodkat>("Player/Zuzuze")._charControllerForSwitch->enabled());
    EXPECT_TRUE(runner->canPodkat);
}

// Each frame takes fog and background 2 x frame time of the way to the level's colour; Easy and Hell
// leave both as they are.
TEST_F(GeneratorInArena, FogAndBackgroundBlendTowardsTheLevelsColour) {
    auto& level = scene.component<LevelController>("Generator");
    auto& camera = scene.component<platform::Camera>("CameraRig/Camera");
    const glm::vec4 start{0.1f, 0.2f, 0.3f, 1.0f};
    struct Case {
        Level level;
        bool blends;
        glm::vec4 target;
    } cases[] = {{Level::Easy, false, start},
                 {Level::Medium, true, level.MediumColor()},
                 {Level::Hard, true, level.HardColor()},
                 {Level::Hell, false, start}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The fog colour is static and the blend changes both colours, so each case puts them back
        // to the start.
        platform::RenderSettings::fogColor = start;
        camera.backgroundColor = start;
        level.level = c.level;
        scene.frame(0.02f);
        // 2 x 0.02 s is 0.04 of the way: a channel at 0.1 with a target of 0.6 reaches 0.12. Where
        // nothing blends, the target is the start itself and the same formula expects no change.
        const glm::vec4 oneFrame = start + (c.target - start) * 0.04f;
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(platform::RenderSettings::fogColor[channel], oneFrame[channel], 1e-5f);
            EXPECT_NEAR(camera.backgroundColor[channel], oneFrame[channel], 1e-5f);
        }
        // Each frame leaves 0.96 of the distance, so after 600 more frames what remains is far
        // below the tolerance.
        for (int i = 0; i < 600; ++i) scene.frame(0.02f);
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(platform::RenderSettings::fogColor[channel], c.target[channel], 1e-3f);
            EXPECT_NEAR(camera.backgroundColor[channel], c.target[channel], 1e-3f);
        }
    }
}

// A pool smaller than the level's range: the drawn index is brought back into the pool, with a line.
TEST(GeneratorPool, AnIndexOutsideThePoolIsLoggedAndTheRunGoesOn) {
    ZuzuzeController::deathEvent.clear();
    test::TestScene scene;
    // At 900 m the level is Hard, which draws indices up to 23, while this pool has only four
    // blocks.
    scene.load(R"({"objects": [
      {"name": "Player", "prefab": "player/runner.json"},
      {"name": "Meter", "components": [{"type": "MetronomCtrl", "metros": 900}]},
      {"name": "Blocks", "active": false, "children": [
        {"name": "A", "prefab": "blocks/block_00.json"}, {"name": "B", "prefab": "blocks/block_01.json"},
        {"name": "C", "prefab": "blocks/block_02.json"}, {"name": "D", "prefab": "blocks/block_03.json"}]},
      {"name": "Generator", "components": [{"type": "LevelController"},
        {"type": "Generator", "_blocks": ["Blocks/A", "Blocks/B", "Blocks/C", "Blocks/D"], "player": "Player",
         "_metronom": "Meter"}]}]})");
    auto& generator = scene.component<Generator>("Generator");
    platform::Log::clear();
    for (int step = 0; step < 50; ++step) generator.GenerationBlocks();
    bool logged = false;
    // Which steps draw outside the pool is left to chance, so one matching line among the 50 steps
    // is enough.
    for (const auto& line : platform::Log::lines())
        logged |= line.find("outside the pool of 4") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_LE(generator._dynamicsBlocks.size(), 3u);
    EXPECT_GE(generator._dynamicsBlocks.size(), 2u);
    ZuzuzeController::deathEvent.clear();
}

}  // namespace
