/*
 * Copies block templates under a track when the level starts, then moves and shows one copy when
 * the runner reports a marker. Each of these tests loads the same JSON level with the testing flag
 * filled in; the marker tests then write a block number, a place and the newBlock flag into the
 * runner, and GenerateBlock reads them from there. A cube that steps through placement points on
 * Space shares the level. The last test uses a small scene of its own for a component that hides
 * its object.
 */
#include "player/GenerationWORLD.h"

#include <gtest/gtest.h>

#include "levels/TestingCube.h"
#include "player/ZuzuzeController.h"
#include "support/TestScene.h"

namespace {

// Three block templates, a runner controller and the track root; blocks 1 and 2 sit at z 10 and 20 in
// the templates, and two placement points lie far from them.
const char* kLevel = R"({"objects": [
  {"name": "Templates", "active": false, "children": [
    {"name": "B0", "active": false, "children": [{"name": "Floor", "position": [0, 0, 5]}]},
    {"name": "B1", "active": false, "position": [0, 0, 10]},
    {"name": "B2", "active": false, "position": [0, 0, 20]}]},
  {"name": "Data", "components": [{"type": "DataBlockOfWorld", "blocks": ["Templates/B0", "Templates/B1", "Templates/B2"]}]},
  {"name": "Runner", "components": [{"type": "ZuzuzeController"}]},
  {"name": "Places", "position": [0, 2, 100], "children": [{"name": "P", "position": [1, 0, 5]}]},
  {"name": "Track", "position": [0, 0, -3], "components": [
    {"type": "GenerationWORLD", "dataBlocks": "Data", "_zuzuzeController": "Runner", "testing": TESTING}]},
  {"name": "Cube", "components": [{"type": "TestingCube", "generic": "Track", "zuzuze": "Runner",
                                   "pos": ["Places", "Places/P"]}]}
]})";

class GenerationWORLDTest : public ::testing::Test {
  protected:
    // The search is case-sensitive, so it passes over "testing" and "TestingCube" and finds the
    // placeholder. The frame after the load lets the components start before a test reads the
    // copies.
    void load(bool testing) {
        std::string text = kLevel;
        text.replace(text.find("TESTING"), 7, testing ? "true" : "false");
        scene.load(text.c_str());
        scene.frame();
    }
    GenerationWORLD& track() { return scene.component<GenerationWORLD>("Track"); }
    ZuzuzeController& runner() { return scene.component<ZuzuzeController>("Runner"); }
    // Stands in for the runner touching a marker. All three fields must be set before
    // GenerateBlock is called, and blocPosition points into the scene, so it holds only as long as
    // the scene does.
    void announce(int block, const char* place) {
        runner().numberBloc = block;
        runner().blocPosition = place ? &scene.object(place).transform : nullptr;
        runner().newBlock = true;
        track().GenerateBlock();
    }

    test::TestScene scene;
};

TEST_F(GenerationWORLDTest, EveryBlockIsCopiedAtStartAndOnlyTheFirstIsShown) {
    load(false);
    ASSERT_EQ(track().createdBlocks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        platform::GameObject* copy = track().createdBlocks[i];
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->parent(), &scene.object("Track"));
        EXPECT_EQ(copy->activeSelf(), i == 0) << i;
        // The track stands at z -3, so the local z values 0, 10 and 20 differ from the world ones,
        // -3, 7 and 17. Comparing local positions shows that the copy keeps the template's own
        // offset.
        EXPECT_EQ(copy->transform.localPosition().z, 10.0f * static_cast<float>(i))
            << "the template's position, local";
    }
    EXPECT_NE(track().createdBlocks[0]->findChild("Floor"), nullptr);
}

TEST_F(GenerationWORLDTest, AMarkerShowsItsBlockAtItsPlaceAndOnlyThen) {
    load(false);
    announce(2, "Places/P");
    platform::GameObject& copy = *track().createdBlocks[2];
    EXPECT_TRUE(copy.activeSelf());
    // Places at (0, 2, 100) plus its child P at (1, 0, 5) gives (1, 2, 105). This is a world
    // position: the track's offset of -3 must not shift the block.
    EXPECT_EQ(copy.transform.position(), glm::vec3(1, 2, 105));
    EXPECT_FALSE(track().createdBlocks[1]->activeSelf());

    runner().newBlock = false;  // the runner left the marker
    // Block 1 is a valid number and the place is still set, so only the lowered flag keeps it
    // hidden.
    runner().numberBloc = 1;
    track().GenerateBlock();
    EXPECT_FALSE(track().createdBlocks[1]->activeSelf());
}

TEST_F(GenerationWORLDTest, ABlockOutOfRangeIsOneLineAndNoChange) {
    load(false);
    platform::Log::clear();
    // 3 is one past the last index and -1 lies below the first. The place is valid, so the number
    // alone is refused, with one log line for each call.
    for (int bad : {3, -1}) announce(bad, "Places/P");
    EXPECT_EQ(platform::Log::lines().size(), 2u);
    // Copy 0 is left out because it is shown from the start.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_FALSE(track().createdBlocks[i]->activeSelf());
}

TEST_F(GenerationWORLDTest, TestingMakesNoCopies) {
    load(true);
    EXPECT_TRUE(track().createdBlocks.empty());
    EXPECT_EQ(scene.object("Track").childCount(), 0u);
}

TEST_F(GenerationWORLDTest, TheTestingCubeStepsThroughItsPositionsOnSpace) {
    load(false);
    platform::Log::clear();
    // The cube has two positions for three presses. The third press leaves it at the last one, yet
    // it is still logged and still raises i to 3.
    const glm::vec3 expected[] = {{0, 2, 100}, {1, 2, 105}, {1, 2, 105}};
    for (const glm::vec3& at : expected) {
        platform::Keyboard::set(platform::Key::Space, true);
        scene.frame();
        // The key is let go for a frame so that the next round counts as a new press.
        platform::Keyboard::set(platform::Key::Space, false);
        scene.frame();
        EXPECT_EQ(scene.object("Cube").transform.position(), at);
    }
    EXPECT_EQ(platform::Log::lines(), (std::vector<std::string>{"space", "space", "space"}));
    EXPECT_EQ(scene.component<TestingCube>("Cube").i, 3);
}

}  // namespace

namespace {

TEST(OffsetWorldTest, HidesItsObjectAtCreation) {
    test::TestScene scene;
    scene.load(
        R"({"objects": [{"name": "Aid", "components": [{"type": "OffsetWorld"}]}, {"name": "Other"}]})");
    EXPECT_FALSE(scene.object("Aid").activeSelf());
    EXPECT_TRUE(scene.object("Other").activeSelf());
}

}  // namespace
