// Drawing walks lists of the renderers, cameras and canvases switched on, and plans each canvas's
// elements once per change to the hierarchy; these cases change what is shown every way the game can and
// check the draw list against what is on.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/world/DrawListBuilder.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::MeshRenderer;

// Three boxes told apart by their red channel (0.1, 0.2, 0.3), the third under a scaled parent; two
// cameras; a canvas with a text under a panel.
constexpr const char* kScene = R"({"objects": [
    {"name": "One", "components": [{"type": "MeshRenderer", "color": [0.1, 0, 0, 1]}]},
    {"name": "Two", "position": [0, 0, 5], "components": [{"type": "MeshRenderer", "color": [0.2, 0, 0, 1]}]},
    {"name": "Group", "position": [10, 0, 0], "scale": [2, 2, 2], "children": [
        {"name": "Three", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "color": [0.3, 0, 0, 1]}]}]},
    {"name": "Hidden", "active": false},
    {"name": "FirstCamera", "position": [0, 1, 0], "components": [{"type": "Camera"}]},
    {"name": "SecondCamera", "position": [0, 2, 0], "components": [{"type": "Camera"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "hello"}]}]},
        {"name": "Other", "components": [{"type": "RectTransform"}]}]}
]})";

// One builder lives through a whole test, so whatever it keeps from one draw must be brought up to
// date by the next. A fresh builder for each draw would hide a stale list.
class PresentationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.load(kScene);
        scene.frame();
    }
    // Builds again at each call and hands out a reference, so a caller comparing two draws has to
    // copy the first.
    const platform::DrawList& draw() { return builder.build(scene.world, {1280, 720}); }
    // The red channels of the boxes drawn, in drawing order.
    std::vector<float> boxes() {
        std::vector<float> reds;
        for (const auto& b : draw().boxes) reds.push_back(b.color.r);
        return reds;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& item : draw().ui)
            if (item.text) out.push_back(*item.text);
        return out;
    }
    MeshRenderer& renderer(const std::string& path) { return scene.component<MeshRenderer>(path); }

    test::TestScene scene;
    platform::DrawListBuilder builder;
};

TEST_F(PresentationTest, BoxesComeInTheOrderTheyJoinedWhateverWasSwitchedInBetween) {
    EXPECT_EQ(boxes(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    scene.object("One").setActive(false);
    EXPECT_EQ(boxes(), (std::vector<float>{0.2f, 0.3f}));
    renderer("Two").setEnabled(false);
    // One comes back while Two is off. A list that appended whatever is switched on would now give
    // 0.3, 0.1 instead of 0.1, 0.3.
    scene.object("One").setActive(true);
    EXPECT_EQ(boxes(), (std::vector<float>{0.1f, 0.3f}));
    renderer("Two").setEnabled(true);
    EXPECT_EQ(boxes(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

TEST_F(PresentationTest, ABoxFollowsItsParentsMovesScaleAndReparenting) {
    // Column 3 of the model matrix is the translation. Three is taken as the last box drawn, which
    // holds while it is on, since it joined last.
    auto middleOfThree = [&] { return glm::vec3(draw().boxes.back().model[3]); };
    // Group stands at x = 10 with scale 2 and Three at local x = 1, so 10 + 2 * 1 = 12. Scale 3
    // then gives 13, and moving Group to 20 gives 23.
    EXPECT_EQ(middleOfThree(), glm::vec3(12, 0, 0));
    scene.object("Group").transform.setLocalScale({3, 3, 3});
    EXPECT_EQ(middleOfThree(), glm::vec3(13, 0, 0));
    EXPECT_EQ(draw().boxes.back().model[0][0], 3.0f) << "the box takes its parent's scale";
    scene.object("Group").transform.setLocalPosition({20, 0, 0});
    EXPECT_EQ(middleOfThree(), glm::vec3(23, 0, 0));
    scene.object("Group/Three").setParent(&scene.object("Two"));
    // Reparenting keeps the local position: (1, 0, 0) under Two at (0, 0, 5) gives (1, 0, 5). Had
    // the world position been kept, x would still be 23.
    EXPECT_EQ(middleOfThree(), glm::vec3(1, 0, 5));
    scene.object("Two/Three").setParent(&scene.object("Hidden"));
    EXPECT_EQ(boxes(), (std::vector<float>{0.1f, 0.2f})) << "under an inactive parent it is not drawn";
}

TEST_F(PresentationTest, ARendererAddedDuringPlayIsDrawnInItsTurn) {
    // One already has a renderer. The second is drawn after Three, so the turn goes by when a
    // renderer joined and not by where its object stands.
    auto& added = scene.object("One").addComponent<MeshRenderer>();
    added.setColor({0.4f, 0, 0, 1});
    EXPECT_EQ(boxes(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(PresentationTest, TheFirstCameraThatJoinedAndIsOnIsUsed) {
    EXPECT_EQ(draw().camera.position.y, 1.0f);
    scene.object("FirstCamera").setActive(false);
    EXPECT_EQ(draw().camera.position.y, 2.0f);
    // SecondCamera stayed on all the while, so a list in order of switching on would still pick
    // it, at y = 2.
    scene.object("FirstCamera").setActive(true);
    EXPECT_EQ(draw().camera.position.y, 1.0f) << "switched on again, the first camera is first again";
}

TEST_F(PresentationTest, InterfaceElementsFollowActivityComponentsAndReparenting) {
    EXPECT_EQ(texts(), std::vector<std::string>{"hello"});
    scene.object("Canvas/Panel").setActive(false);
    EXPECT_TRUE(texts().empty());
    scene.object("Canvas/Panel").setActive(true);
    // Here the object stays active and just its Text is off, a separate way to hide it from
    // switching off the panel above.
    scene.component<platform::Text>("Canvas/Panel/Label").setEnabled(false);
    EXPECT_TRUE(texts().empty());
    scene.component<platform::Text>("Canvas/Panel/Label").setEnabled(true);
    scene.object("Canvas/Other").addComponent<platform::Text>().text = "added";
    EXPECT_EQ(texts(), (std::vector<std::string>{"hello", "added"}));
    scene.object("Canvas/Panel/Label").setParent(&scene.object("Hidden"));
    EXPECT_EQ(texts(), std::vector<std::string>{"added"});
    // Label now hangs under Other, so its text follows Other's own. The order is that of the
    // hierarchy: the same two texts came the other way round while Label was under Panel.
    scene.object("Hidden/Label").setParent(&scene.object("Canvas/Other"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"added", "hello"}));
    scene.object("Canvas").setActive(false);
    EXPECT_TRUE(texts().empty());
}

// An element's local scale (an animated pulse) grows it about its pivot, and its children with it, text too.
TEST_F(PresentationTest, AnElementsLocalScaleGrowsItAndWhatItHolds) {
    // Copies the items, because `before` must outlive the next build.
    const auto items = [&] {
        std::vector<platform::UiItem> out(draw().ui.begin(), draw().ui.end());
        return out;
    };
    const std::vector<platform::UiItem> before = items();
    ASSERT_EQ(before.size(), 1u);
    scene.object("Canvas/Panel").transform.setLocalScale({2.0f, 2.0f, 1.0f});
    const std::vector<platform::UiItem> after = items();
    ASSERT_EQ(after.size(), 1u);
    // A rect is x, y, width, height. With a = (100, 50, 40, 20), doubling about the centre gives b
    // = (80, 40, 80, 40): both have their centre at (120, 60).
    const glm::vec4 a = before[0].rect, b = after[0].rect;
    EXPECT_FLOAT_EQ(b.z, 2.0f * a.z);
    EXPECT_FLOAT_EQ(b.w, 2.0f * a.w);
    EXPECT_FLOAT_EQ(b.x + b.z / 2, a.x + a.z / 2) << "about the same centre";
    EXPECT_FLOAT_EQ(b.y + b.w / 2, a.y + a.w / 2);
    EXPECT_EQ(before[0].textScale, 1.0f);
    // textScale alone carries the growth; a font size doubled as well would enlarge the text
    // twice.
    EXPECT_EQ(after[0].textScale, 2.0f);
    EXPECT_EQ(after[0].fontSize, before[0].fontSize) << "the glyphs come at the font's own size";
    scene.object("Canvas/Panel").transform.setLocalScale({1.0f, 1.0f, 1.0f});
    // Exact equality: the scale is applied to the layout afresh at each draw, so nothing builds up
    // from the earlier one.
    EXPECT_EQ(items()[0].rect, a);
}

}  // namespace
