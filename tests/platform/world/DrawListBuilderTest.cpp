// The draw list keeps its boxes from one frame to the next and works out again only what changed. Every
// case here changes the scene one way the game can, then checks the whole list against the boxes worked
// out from the scene as it is (tests/support/ExpectedBoxes.h): a box left where its object was is a
// block drawn in the wrong place.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/world/DrawListBuilder.h"
#include "support/ExpectedBoxes.h"
#include "support/FixtureContent.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::MeshRenderer;

// A scaled group with a renderer below a renderer; a loose box; one switched off; a door whose animation
// moves and scales a panel with a knob on it; a sign whose animation colours its lamp.
constexpr const char* kScene = R"({"objects": [
    {"name": "Group", "position": [10, 0, 0], "scale": [2, 2, 2], "children": [
        {"name": "A", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "color": [0.1, 0, 0, 1]}]},
        {"name": "B", "position": [0, 1, 0], "scale": [1, 3, 1],
         "components": [{"type": "MeshRenderer", "center": [0, 0.5, 0], "size": [2, 1, 1]}],
         "children": [{"name": "C", "position": [0, 0, 4], "components": [{"type": "MeshRenderer"}]}]}]},
    {"name": "Loose", "position": [-3, 0, 0], "components": [{"type": "MeshRenderer"}]},
    {"name": "Off", "active": false, "position": [0, 0, 9], "components": [{"type": "MeshRenderer"}]},
    {"name": "Door", "components": [{"type": "Animator", "controller": "door.json"}, {"type": "Probe"}],
     "children": [{"name": "Panel", "components": [{"type": "MeshRenderer"}],
                   "children": [{"name": "Knob", "position": [0.5, 0, 0], "components": [{"type": "MeshRenderer"}]}]}]},
    {"name": "Sign", "components": [{"type": "Animator", "controller": "glow.json"}],
     "children": [{"name": "Lamp", "components": [{"type": "MeshRenderer"}]}]}
]})";

// Members are built in the order they are declared and destroyed in reverse, so content is there
// before the scene loads its animators and until the scene is gone. The tests use builder for the
// drawing that is kept over many frames.
class DrawListBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::Probe::reset();
        scene.load(kScene);
        scene.frame();
    }
    void TearDown() override { test::Probe::reset(); }
    // Takes the builder as an argument so that a test can draw the same world with a second one.
    // The list belongs to the builder, and the next build with it may change what the reference
    // shows.
    const platform::DrawList& draw(platform::DrawListBuilder& with) {
        return with.build(scene.world, {1280, 720});
    }
    GameObject& object(const std::string& path) { return scene.object(path); }
    MeshRenderer& renderer(const std::string& path) { return scene.component<MeshRenderer>(path); }

    test::FixtureContent content;
    test::TestScene scene;
    platform::DrawListBuilder builder;
};

// The cases form one long story: each starts from the scene the previous ones left, and the same
// builder draws throughout. Reordering them breaks some: "Loose/C" exists only between the two
// moves of C, and the copy only once it has been made.
TEST_F(DrawListBuilderTest, EveryBoxIsWhereItsObjectIsAfterEachChange) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Null until the case that makes the copy. The lambdas capture the variable by reference, so
    // later cases see the object it then points to.
    GameObject* copy = nullptr;
    const Case cases[] = {
        {"nothing", [] {}},
        {"the group moved",
         [&] {
             // Only the group's own transform is touched, yet A, B and C must all follow. A, at 1
             // in a group scaled by 2, goes from x 12 to x 22.
             object("Group").transform.setLocalPosition({20, 1, 5});
         }},
        {"the group scaled",
         [&] {
             object("Group").transform.setLocalScale({1, 0.5f, 4});
         }},
        {"a renderer's parent scaled",
         [&] {
             // C hangs below B and has to move although neither it nor the group was changed: its
             // z goes from 5 + 4 * 4 = 21 to 5 + 4 * 2 * 4 = 37.
             object("Group/B").transform.setLocalScale({2, 2, 2});
         }},
        {"a child placed in world space",
         [&] {
             // Sets the world position of a nested object, so its local position has to be derived
             // from the scaled parents above it.
             object("Group/B/C").transform.setPosition({0, 0, 100});
         }},
        {"a child moved under a loose box", [&] { object("Group/B/C").setParent(&object("Loose")); }},
        {"its new parent moved",
         [&] {
             // C must now follow Loose and no longer its former parent.
             object("Loose").transform.translate({0, 0, -7});
         }},
        {"the child moved back", [&] { object("Loose/C").setParent(&object("Group/B")); }},
        {"recoloured",
         [&] {
             // Nothing moves here, nor in the next two cases: colour, size and centre belong to
             // the renderer, so a list that watched only transforms would keep the old box.
             renderer("Group/A").setColor({0.9f, 0.5f, 0.1f, 1});
         }},
        {"resized",
         [&] {
             renderer("Group/B").setSize({4, 4, 0.5f});
         }},
        {"offset",
         [&] {
             renderer("Group/B").setCenter({0, -1, 2});
         }},
        {"a box switched off", [&] { object("Loose").setActive(false); }},
        {"moved while off, then on",
         [&] {
             // The move happens while the object has no box to update. Switching it on must use
             // the new place, not the one it had when it was switched off.
             object("Loose").transform.setLocalPosition({-30, 0, 0});
             object("Loose").setActive(true);
         }},
        {"a renderer disabled", [&] { renderer("Group/B").setEnabled(false); }},
        {"its child moved while the parent's box is off",
         [&] {
             // Disabling B's renderer removes only B's own box. C below it is still drawn and must
             // follow B.
             object("Group/B").transform.setLocalPosition({0, 5, 0});
         }},
        {"the renderer enabled", [&] { renderer("Group/B").setEnabled(true); }},
        {"the group off, moved and on",
         [&] {
             // Off, moved and on again without a drawing in between, so the builder sees only the
             // end result of the three steps.
             object("Group").setActive(false);
             object("Group").transform.setLocalPosition({-1, -1, -1});
             object("Group").setActive(true);
         }},
        {"an object switched on for the first time", [&] { object("Off").setActive(true); }},
        {"a second renderer on one object",
         [&] {
             // One object now owns two boxes of different sizes. The next case moves it, and both
             // must follow.
             object("Loose").addComponent<MeshRenderer>().setSize({0.5f, 0.5f, 0.5f});
         }},
        {"that object moved",
         [&] {
             object("Loose").transform.setLocalPosition({0, 2, 0});
         }},
        {"a copy of the group made",
         [&] { copy = scene.loader.instantiate(object("Group"), &object("Loose")); }},
        {"the copy moved",
         [&] {
             // The copy must have boxes of its own: moving it may not shift the original's, and
             // the next case checks the reverse.
             copy->transform.setLocalPosition({0, 0, 30});
         }},
        {"the original moved after the copy",
         [&] {
             object("Group").transform.setLocalPosition({3, 3, 3});
         }},
        {"the door's closed animation", [&] { scene.run(0.3f); }},
        {"the door opened", [&] { scene.component<platform::Animator>("Door").setBool("open", true); }},
        {"the door's open animation", [&] { scene.run(0.4f); }},
        {"the door's panel switched off by its animation",
         [&] {
             // Here an animation switches an object off, not the test. Knob sits below the panel,
             // so its box has to go as well.
             scene.component<platform::Animator>("Door").setTrigger("Death1");
             scene.run(0.4f);
         }},
        {"the door closed again",
         [&] {
             scene.component<platform::Animator>("Door").setBool("open", false);
             scene.run(0.6f);
         }},
    };
    // Each change is checked twice: at once, before a frame has run, and again after a frame in
    // which the animators may have moved things further.
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(test::boxesMatchWorld(draw(builder), scene.world)) << "after " << c.name;
        scene.frame();
        EXPECT_TRUE(test::boxesMatchWorld(draw(builder), scene.world)) << "a frame after " << c.name;
    }
}

// Checks while the animations are running, rather than after single changes. The scene is not
// reloaded between pacings, so each one carries on where the last stopped; 40 frames cover about
// 0.67 s at 60 fps and 8 s at 0.2 s a frame.
TEST_F(DrawListBuilderTest, AnAnimatedBoxIsDrawnWhereItIsInEveryFrame) {
    const float pacings[] = {1.0f / 60.0f, 1.0f / 24.0f, 0.05f, 0.2f};
    for (const float frame : pacings) {
        // Sign is the last object in the scene, so the last box is taken to be its lamp. The
        // colour is copied because the list changes with later drawings.
        glm::vec4 firstColour = draw(builder).boxes.back().color;
        bool colourChanged = false;
        for (int i = 0; i < 40; ++i) {
            scene.frame(frame);
            const platform::DrawList& list = draw(builder);
            ASSERT_TRUE(test::boxesMatchWorld(list, scene.world)) << "frame " << i << " at " << frame << " s";
            // Remembers whether the colour differed in at least one frame. If the lamp stayed the
            // same throughout, matching boxes would say nothing about animated colours.
            colourChanged = colourChanged || list.boxes.back().color != firstColour;
        }
        EXPECT_TRUE(colourChanged) << "the lamp's colour track is drawn, at " << frame << " s a frame";
    }
}

// Two drawings of one world (a test's beside the game's), or one drawing of two worlds, each see every
// change: what one took from the world's list of changes the other works out afresh.
TEST_F(DrawListBuilderTest, TwoDrawingsOfOneWorldAndOneDrawingOfTwoWorldsStayRight) {
    // Alternates between the two worlds, so nothing it remembers about one may be applied to the
    // other.
    platform::DrawListBuilder other;
    test::TestScene second;
    second.load(kScene);
    for (int i = 0; i < 6; ++i) {
        object("Group").transform.setLocalPosition({static_cast<float>(i), 0, 0});
        second.object("Loose").transform.setLocalPosition({0, static_cast<float>(i), 0});
        scene.frame();
        second.frame();
        EXPECT_TRUE(test::boxesMatchWorld(draw(builder), scene.world)) << i;
        // Skipping odd rounds makes this builder miss changes that the first one has already
        // drawn. At i = 2 it must show the group at x 2, though it last drew this world at x 0.
        if (i % 2 == 0) {
            EXPECT_TRUE(test::boxesMatchWorld(draw(other), scene.world)) << i;
        }
        EXPECT_TRUE(test::boxesMatchWorld(other.build(second.world, {1280, 720}), second.world)) << i;
    }
}

// More boxes moved in one frame than the list of changes holds (it is not grown during play): the drawing
// works every box out again.
TEST(DrawListBuilderManyChangesTest, MoreMovesInAFrameThanTheListOfChangesHoldsRedrawsEverything) {
    // Built in code because 3000 objects would be unwieldy as text. In the loop, the extra braces
    // around the type make "components" an array holding one object.
    nlohmann::json document{{"objects", nlohmann::json::array()}};
    constexpr int kBoxes = 3000;
    for (int i = 0; i < kBoxes; ++i)
        document["objects"].push_back({{"name", "Box" + std::to_string(i)},
                                       {"position", {i, 0, 0}},
                                       {"components", {{{"type", "MeshRenderer"}}}}});
    test::TestScene scene;
    scene.loadJson(document);
    platform::DrawListBuilder builder;
    // Fills the list with every box first, so that the rounds below test updates rather than a
    // first drawing.
    ASSERT_TRUE(test::boxesMatchWorld(builder.build(scene.world, {1280, 720}), scene.world));
    // One move, half of the boxes, then all of them. The moves add up: Box0 takes part in each
    // round and ends at y 3, Box1499 at 2 and Box2999 at 1. No frame runs between moves and
    // drawing, so a whole round reaches the builder at once.
    for (const int moved : {1, kBoxes / 2, kBoxes}) {
        for (int i = 0; i < moved; ++i)
            scene.object("Box" + std::to_string(i)).transform.translate({0, 1, 0});
        EXPECT_TRUE(test::boxesMatchWorld(builder.build(scene.world, {1280, 720}), scene.world))
            << moved << " moved";
    }
}

}  // namespace
