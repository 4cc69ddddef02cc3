// The controls of a recording watched in the window, as the viewer's keys, game controller and mouse work
// them: what runs next and how fast.
#include "app/ReplayViewer.h"

#include <gtest/gtest.h>

#include "platform/core/Key.h"

namespace app {
namespace {

using platform::Key;
using Clock = ReplayViewer::Clock;
// The bar is laid out for this size, and the press at (640, 100) in the mouse test counts on that
// spot being clear of the buttons.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// How many of 120 recorded frames of 1/60 s the viewer lets run in `seconds` of the wall clock, asked
// every millisecond.
int framesIn(ReplayViewer& viewer, double seconds, Clock::time_point& now) {
    int ran = 0;
    const Clock::time_point end =
        now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // `now` belongs to the caller, so the next call goes on from where this one stopped. One ask
    // counts one frame at most: at 4x a frame falls due about every 4.2 ms, so asking each
    // millisecond is often enough.
    for (; now < end; now += std::chrono::milliseconds(1))
        if (viewer.frameDue(1.0f / 60.0f, now)) ++ran;
    return ran;
}

TEST(ReplayViewer, RunsTheRecordedFramesAtTheChosenSpeed) {
    struct Case {
        Key key;
        float speed;
    } cases[] = {{Key::Num1, 0.5f}, {Key::Num2, 1.0f}, {Key::Num3, 2.0f}, {Key::Num4, 4.0f}};
    for (const Case& c : cases) {
        ReplayViewer viewer;
        viewer.key(c.key, true);
        viewer.key(c.key, false);
        EXPECT_EQ(viewer.speed(), c.speed);
        Clock::time_point now{};
        // Two seconds hold 120 frames at 1x, so 60 are expected at 0.5x and 480 at 4x; the 2
        // allows for frames at either end of the span.
        EXPECT_NEAR(framesIn(viewer, 2.0, now), 120 * c.speed, 2) << c.speed;
    }
}

TEST(ReplayViewer, UpAndDownStepThroughTheSpeedsAndStopAtTheEnds) {
    ReplayViewer viewer;
    const Key presses[] = {Key::Up, Key::Up, Key::Up, Key::Down, Key::Down, Key::Down, Key::Down};
    const float speeds[] = {2.0f, 4.0f, 4.0f, 2.0f, 1.0f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        // No release comes between presses, so every key-down has to count as a step. The third Up
        // stays at 4 and the fourth Down at 0.5.
        viewer.key(presses[i], true);
        EXPECT_EQ(viewer.speed(), speeds[i]) << i;
    }
}

TEST(ReplayViewer, PausedItRunsOneFrameAStepAndGoesOnWhereItStood) {
    ReplayViewer viewer;
    Clock::time_point now{};
    EXPECT_EQ(framesIn(viewer, 0.5, now), 30);
    viewer.key(Key::Space, true);
    EXPECT_TRUE(viewer.paused());
    EXPECT_EQ(framesIn(viewer, 1.0, now), 0) << "a pause runs nothing";
    // Both presses come before the next frameDue, so steps have to add up: a mere flag would run 1
    // frame below, not 2.
    viewer.key(Key::Right, true);
    viewer.key(Key::D, true);  // the controller's right
    EXPECT_EQ(framesIn(viewer, 1.0, now), 2) << "a frame a step";
    viewer.key(Key::Space, true);
    // Two seconds went by in the pause; counting them as time owed would make up to 120 more
    // frames due here.
    EXPECT_EQ(framesIn(viewer, 0.5, now), 30) << "no rush to catch up after the pause";
    viewer.key(Key::Right, true);
    // 0.1 s holds 6 frames at 1x; a step kept from the press would make it 7.
    EXPECT_EQ(framesIn(viewer, 0.1, now), 6) << "a step while it plays does nothing";
}

TEST(ReplayViewer, RestartAndCloseFromKeysAndTheControllersKeys) {
    // A new viewer for each key, so a restart asked by one key cannot pass the check for the next.
    for (Key restart : {Key::R, Key::Left, Key::A}) {
        ReplayViewer viewer;
        viewer.key(restart, true);
        EXPECT_TRUE(viewer.restartAsked());
        EXPECT_FALSE(viewer.closeAsked());
    }
    ReplayViewer viewer;
    viewer.key(Key::Escape, true);
    EXPECT_TRUE(viewer.closeAsked());
    ReplayViewer closed;
    closed.quitRequested();
    EXPECT_TRUE(closed.closeAsked()) << "the window's close button";
}

TEST(ReplayViewer, TheBarsButtonsAnswerTheMouse) {
    ReplayViewer viewer;
    const platform::DrawList game;
    const platform::DrawList& shown = viewer.over(game, kScreen, 10, 100);
    // each button is a face then its label; find them by their labels
    const auto click = [&](const std::string& label) {
        for (const platform::UiItem& item : shown.ui)
            if (item.kind == platform::UiItem::Kind::Text && item.text && *item.text == label) {
                // The rect holds a corner in x and y and a size in z and w, so this presses the
                // label's centre.
                viewer.pointerDown(0, item.rect.x + item.rect.z / 2, item.rect.y + item.rect.w / 2);
                viewer.over(game, kScreen, 10, 100);
                // Leaves at once, because `over` may have rebuilt the list that `shown` refers to
                // and the loop is walking.
                return true;
            }
        return false;
    };
    ASSERT_TRUE(click("4x"));
    EXPECT_EQ(viewer.speed(), 4.0f);
    ASSERT_TRUE(click("0.5x"));
    EXPECT_EQ(viewer.speed(), 0.5f);
    ASSERT_TRUE(click("Pause (Space)"));
    EXPECT_TRUE(viewer.paused());
    viewer.pointerDown(0, 640.0f, 100.0f);  // the game's picture: nothing
    // A press that reached the pause button would have switched the pause off again.
    EXPECT_TRUE(viewer.paused());
    EXPECT_FALSE(viewer.restartAsked());
    ASSERT_TRUE(click("Restart (R)"));
    EXPECT_TRUE(viewer.restartAsked());
}

TEST(ReplayViewer, AnEndedReplayHoldsStill) {
    ReplayViewer viewer;
    viewer.ended();
    Clock::time_point now{};
    EXPECT_EQ(framesIn(viewer, 1.0, now), 0);
}

}  // namespace
}  // namespace app
