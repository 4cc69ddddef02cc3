/*
 * Feeds raw pointer presses, moves and releases into a loaded scene and checks which element
 * receives which events, and in what order. Probes placed on the elements write each event to one
 * shared journal, while hit() asks directly which object lies under a point. Positions are screen
 * pixels with y growing downwards, whereas drag deltas count upwards as positive. Tests queue
 * pointer input, run a frame and then compare the journal. The later cases add a touch area that
 * lets a finger, but not the mouse, miss a small button slightly.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// The scene loader creates the probes, so tests hold no pointer to them; this one journal collects
// from all of them. It outlives each scene and must be cleared between tests.
Journal& events() {
    static Journal j;
    return j;
}

// Notes the pointer events of the element it sits on: "Name.kind" and, for moves, the delta.
class PointerProbe : public platform::Component, public platform::PointerHandler {
  public:
    static void describe(platform::Schema<PointerProbe>&) {}
    void onPointerDown(const platform::PointerEventData&) override { note("down"); }
    void onPointerUp(const platform::PointerEventData&) override { note("up"); }
    void onPointerClick(const platform::PointerEventData&) override { note("click"); }
    void onBeginDrag(const platform::PointerEventData& e) override { note("beginDrag", &e.delta); }
    void onDrag(const platform::PointerEventData& e) override { note("drag", &e.delta); }
    void onEndDrag(const platform::PointerEventData&) override { note("endDrag"); }

  private:
    // The %g format drops trailing zeros, so a delta of (5, 8) gives "Front.drag 5,8". Two floats
    // in this format need at most 27 bytes with blank, comma and terminator, well within the
    // buffer.
    void note(const char* kind, const glm::vec2* delta = nullptr) {
        std::string line = gameObject().name + "." + kind;
        if (delta) {
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, " %g,%g", delta->x, delta->y);
            line += buffer;
        }
        events().push_back(line);
    }
};

// Registered during static initialisation, before a test loads a scene, because the JSON below
// asks for the type by this name. The variable exists only to make the call happen.
[[maybe_unused]] const bool registered =
    platform::ComponentRegistry::instance().add<PointerProbe>("PointerProbe");

// Screen 1280 x 720, canvases at scale 1. Front is 100 x 100 in the middle (x 590..690, y 310..410), with a
// see-through Ghost on top of it; Top is 200 x 200 centred at (1040, 360) on a canvas sorted above.
constexpr const char* kUi = R"({"objects": [
    {"name": "Below", "components": [{"type": "Canvas", "sortingOrder": -1}],
     "children": [{"name": "Under", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"}, {"type": "PointerProbe"}]}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}],
     "children": [
        {"name": "Back", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image"}, {"type": "PointerProbe"}]},
        {"name": "Front", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "PointerProbe"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]},
        {"name": "Ghost", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
    {"name": "Overlay", "components": [{"type": "Canvas", "sortingOrder": 5}],
     "children": [{"name": "Top", "components": [
        {"type": "RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [200, 200]},
        {"type": "Image"}, {"type": "PointerProbe"}]}]}
]})";

class EventSystemTest : public ::testing::Test {
  protected:
    // The journal is emptied first, since it still holds the previous test's events; the frame
    // then lets the loaded scene run once before any pointer input.
    void SetUp() override {
        events().clear();
        scene.load(kUi);
        scene.frame();
    }
    // An empty string means that nothing under the point catches the pointer.
    std::string hit(float x, float y) {
        platform::GameObject* o = scene.events.hitTest({x, y});
        return o ? o->name : "";
    }
    test::TestScene scene;
};

struct HitCase {
    float x, y;
    const char* expected;
};

TEST_F(EventSystemTest, HitTestGoesTopDownBySortingOrderAndSiblingOrder) {
    // Points just inside and outside the edges: (595, 315) is within Front's 590..690 by 310..410,
    // while (580, 360) and (640, 412) miss it by 10 and 2 px and fall to Back. Top covers
    // 940..1140 by 260..460, so (945, 265) hits it and (1200, 360) does not.
    const HitCase cases[] = {
        {640, 360, "Front"},  // the Ghost above it catches nothing
        {595, 315, "Front"}, {580, 360, "Back"},  {10, 10, "Back"},   {1040, 360, "Top"},
        {945, 265, "Top"},   {1200, 360, "Back"}, {640, 412, "Back"},
    };
    for (const HitCase& c : cases) EXPECT_EQ(hit(c.x, c.y), c.expected) << c.x << "," << c.y;

    // of two canvases with the same order the later one is drawn on top, and catches the press
    scene.component<platform::Canvas>("Overlay").sortingOrder = 0;
    EXPECT_EQ(hit(1040, 360), "Top");
    // Now below both other canvases, whose orders are 0 and -1, so the full-screen Back wins.
    scene.component<platform::Canvas>("Overlay").sortingOrder = -5;
    EXPECT_EQ(hit(1040, 360), "Back");
    // With Back gone, Under at order -1 still lies above Top at -5.
    scene.object("Canvas").setActive(false);
    EXPECT_EQ(hit(1040, 360), "Under");
    scene.object("Below").setActive(false);
    EXPECT_EQ(hit(1040, 360), "Top");
    // Only Top is left, and x 640 is outside its 940..1140.
    EXPECT_EQ(hit(640, 360), "");
}

// Press and release both arrive before a single frame and neither may be lost. The 2 px across and
// 1 px down are too little to start a drag.
TEST_F(EventSystemTest, ClickWithoutDrag) {
    scene.events.pointerDown(0, {640, 360});
    scene.events.pointerUp(0, {642, 361});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Front.down", "Front.up", "Front.click"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedElementIsNoClick) {
    // Longer than the screen's diagonal of about 1469 px, so no drag can start. That leaves the
    // release over another element as the only reason for the missing click.
    scene.events.dragThreshold = 2000.0f;
    scene.events.pointerDown(0, {640, 360});
    scene.frame();
    scene.events.pointerMove(0, {646, 360});
    scene.frame();
    scene.events.pointerUp(0, {10, 10});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Front.down", "Front.up"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdWithDeltasUpwards) {
    scene.events.pointerDown(0, {640, 360});
    scene.frame();
    scene.events.pointerMove(0, {645, 360});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Front.down"})) << "5 px is below the threshold";
    // The delta runs from the last position, not from the press: 650 - 645 = 5 across and 360 -
    // 352 = 8 up. The frame that begins the drag also sends a first drag with the same delta.
    scene.events.pointerMove(0, {650, 352});  // 10 px from the press
    scene.frame();
    scene.events.pointerMove(0, {650, 340});
    scene.frame();
    // The release is still inside Front, so it is the drag that suppresses the click here. Up
    // comes before endDrag.
    scene.events.pointerUp(0, {650, 340});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Front.down", "Front.beginDrag 5,8", "Front.drag 5,8", "Front.drag 0,12",
                                 "Front.up", "Front.endDrag"}));
}

TEST_F(EventSystemTest, MovesWithinAFrameArriveAsOneDrag) {
    scene.events.pointerDown(0, {100, 100});
    scene.frame();
    // Five steps of 10 px end at x 150. The frame reports their sum, 50, once instead of five
    // separate drags.
    for (int i = 1; i <= 5; ++i) scene.events.pointerMove(0, {100.0f + 10.0f * static_cast<float>(i), 100});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Back.down", "Back.beginDrag 50,0", "Back.drag 50,0"}));
    events().clear();
    scene.frame();
    EXPECT_TRUE(events().empty()) << "no move, no drag";
}

TEST_F(EventSystemTest, ThresholdIsASetting) {
    scene.events.dragThreshold = 30.0f;
    scene.events.pointerDown(0, {100, 100});
    scene.frame();
    // 25 px would begin a drag at the default threshold, as the 10 px step in the test above does,
    // but not at 30.
    scene.events.pointerMove(0, {125, 100});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Back.down"}));
}

// Pointer 1 goes down and up while pointer 0 is still held. Each must remember its own pressed
// element, or one of the two clicks would be lost.
TEST_F(EventSystemTest, TwoPointersAreTrackedApart) {
    scene.events.pointerDown(0, {640, 360});
    scene.events.pointerDown(1, {1040, 360});
    scene.events.pointerUp(1, {1040, 360});
    scene.events.pointerUp(0, {640, 360});
    scene.frame();
    EXPECT_EQ(events(),
              (Journal{"Front.down", "Top.down", "Top.up", "Top.click", "Front.up", "Front.click"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAbove) {
    scene.object("Canvas/Front").getComponent<platform::Graphic>()->raycastTarget = false;
    scene.object("Canvas/Ghost").setActive(false);
    auto& label = *scene.object("Canvas/Front/Label").getComponent<platform::Graphic>();
    // Label becomes the graphic that is hit, but it carries no handler. The events must climb to
    // its parent Front, even though Front's own image no longer catches the pointer.
    label.raycastTarget = true;
    EXPECT_EQ(hit(640, 360), "Label");
    scene.events.pointerDown(0, {640, 360});
    scene.events.pointerUp(0, {640, 360});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Front.down", "Front.up", "Front.click"}));
}

// Small buttons 80 x 24 on a panel that fills the screen: Small in the middle (y 348..372), Other 16 px
// below it (y 388..412), and Hidden at x 900..980 under the Sheet of a canvas sorted above.
constexpr const char* kTouchUi = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}],
     "children": [
        {"name": "Panel", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image"}, {"type": "PointerProbe"}]},
        {"name": "Small", "components": [{"type": "RectTransform", "sizeDelta": [80, 24]}, {"type": "Image"},
            {"type": "Button"}, {"type": "PointerProbe"}]},
        {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [0, -40],
            "sizeDelta": [80, 24]}, {"type": "Image"}, {"type": "Button"}, {"type": "PointerProbe"}]},
        {"name": "Hidden", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0],
            "sizeDelta": [80, 24]}, {"type": "Image"}, {"type": "Button"}, {"type": "PointerProbe"}]}]},
    {"name": "Cover", "components": [{"type": "Canvas", "sortingOrder": 5}],
     "children": [{"name": "Sheet", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [200, 100]},
        {"type": "Image"}, {"type": "PointerProbe"}]}]}
]})";

// Both points are in screen pixels; clicked names the element whose click must be the last journal
// entry.
struct TapCase {
    const char* what;
    int pointer;
    glm::vec2 down, up;
    const char* clicked;
};

TEST(EventSystemTouchTarget, AFingerTakesTheNearestButtonItMissesByALittle) {
    // With a touch target of 44, a button 24 high reaches 10 px past each edge, so Small takes y
    // 338..382 and Other 378..422. At 385 the finger is 3 px from Other but 13 from Small; at 330
    // it is out of reach of both. The 80 px width already exceeds 44, so nothing is added sideways
    // and x 690 stays with Panel.
    const TapCase cases[] = {
        {"on the button", 1, {640, 360}, {640, 360}, "Small"},
        {"just below it", 1, {640, 378}, {640, 378}, "Small"},
        {"just above it", 1, {640, 340}, {640, 340}, "Small"},
        {"nearer the button below", 1, {640, 385}, {640, 385}, "Other"},
        {"pressed on it, let go just beside it", 1, {640, 370}, {640, 378}, "Small"},
        {"too far above", 1, {640, 330}, {640, 330}, "Panel"},
        {"beside a button as wide as a finger", 1, {690, 360}, {690, 360}, "Panel"},
        {"beside a button a panel covers", 1, {940, 340}, {940, 340}, "Sheet"},
        {"the mouse points exactly", 0, {640, 378}, {640, 378}, "Panel"},
        {"the keys' finger points exactly", platform::kKeyFingerPointerId, {640, 378}, {640, 378}, "Panel"},
    };
    // A fresh scene for each case keeps pointer state from carrying over into the next one.
    for (const TapCase& c : cases) {
        test::TestScene scene;
        scene.load(kTouchUi);
        scene.events.touchTarget = 44.0f;
        scene.frame();
        events().clear();
        scene.events.pointerDown(c.pointer, c.down);
        scene.events.pointerUp(c.pointer, c.up);
        scene.frame();
        // back() on an empty vector is undefined, hence the check. Click follows up, so a press
        // that did not click would leave "up" as the last entry.
        EXPECT_EQ(events().empty() ? "" : events().back(), std::string(c.clicked) + ".click") << c.what;
    }
}

// The same press as "just below it" above, but with touchTarget left at its default: the 6 px miss
// now goes to Panel.
TEST(EventSystemTouchTarget, WithoutATouchAreaAFingerPointsExactly) {
    test::TestScene scene;
    scene.load(kTouchUi);
    scene.frame();
    events().clear();
    scene.events.pointerDown(1, {640, 378});
    scene.events.pointerUp(1, {640, 378});
    scene.frame();
    EXPECT_EQ(events(), (Journal{"Panel.down", "Panel.up", "Panel.click"}));
}

}  // namespace
