/*
 * Drives the keyboard through a small play screen and its pause panel, checking which button has
 * the focus and which one gets pressed. Keys are set on the process-wide Keyboard, and a frame
 * lets the scene react. Every button's onClick pokes a probe of the same name, so the journal
 * tells which buttons fired. Tests open the pause panel when they need navigable buttons, then
 * compare focused() and pokes(). The last one checks that the pointer driven by keys does not
 * press buttons as a real finger does.
 */
#include "platform/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include "platform/core/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using platform::Key;
using test::Probe;

// A play screen with a pause button (Escape, not navigable) over a full-screen touch panel, and a pause
// panel (hidden) behind a full-screen fade: Resume (Enter and Escape) above Leave (Backspace), and Help
// to the right of Resume. Each button pokes the probe named after it.
constexpr const char* kScreens = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Touch", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Image"}, {"type": "Probe"}]},
    {"name": "PauseButton", "components": [
       {"type": "RectTransform", "anchoredPosition": [-560, 300], "sizeDelta": [64, 64]}, {"type": "Image"},
       {"type": "Button", "navigable": false, "onClick": [{"target": "Probes/PauseButton", "component": "Probe", "call": "Poke"}]},
       {"type": "KeyShortcut", "key": "Escape"}]},
    {"name": "Fade", "active": false, "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [0, 0, 0, 0.5]}, {"type": "Probe"}]},
    {"name": "Pause", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}], "children": [
      {"name": "Resume", "components": [
         {"type": "RectTransform", "anchoredPosition": [0, 50], "sizeDelta": [300, 64]},
         {"type": "Image", "color": [0.2, 0.2, 0.3, 1]},
         {"type": "Button", "onClick": [{"target": "Probes/Resume", "component": "Probe", "call": "Poke"}]},
         {"type": "KeyShortcut", "key": "Enter"}, {"type": "KeyShortcut", "key": "Escape"}]},
      {"name": "Help", "components": [
         {"type": "RectTransform", "anchoredPosition": [250, 50], "sizeDelta": [120, 64]}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Probes/Help", "component": "Probe", "call": "Poke"}]}]},
      {"name": "Leave", "components": [
         {"type": "RectTransform", "anchoredPosition": [0, -50], "sizeDelta": [300, 64]}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Probes/Leave", "component": "Probe", "call": "Poke"}]},
         {"type": "KeyShortcut", "key": "Backspace"}]}]}]},
  {"name": "Probes", "children": [
    {"name": "PauseButton", "components": [{"type": "Probe"}]},
    {"name": "Resume", "components": [{"type": "Probe"}]},
    {"name": "Help", "components": [{"type": "Probe"}]},
    {"name": "Leave", "components": [{"type": "Probe"}]}]}
]})";

class FocusNavigatorTest : public ::testing::Test {
  protected:
    // Keyboard and journal outlive the scene, so both are reset. The journal is cleared last, to
    // drop whatever the probes noted while the scene loaded and ran its first frame.
    void SetUp() override {
        platform::Keyboard::reset();
        scene.load(kScreens);
        scene.frame();
        Probe::journal().clear();
    }
    void TearDown() override { platform::Keyboard::reset(); }

    // One full tap: a frame with the key down and another with it up. Without the second frame,
    // pressing the same key twice in a row might look like one long hold.
    void press(Key key) {
        platform::Keyboard::set(key, true);
        scene.frame();
        platform::Keyboard::set(key, false);
        scene.frame();
    }
    // The fade is shown along with the panel. It comes after PauseButton and before Pause among
    // the siblings, so it covers the first and lies behind the second.
    void openPause() {
        scene.object("Canvas/Fade").setActive(true);
        scene.object("Canvas/Pause").setActive(true);
        scene.frame();
    }
    // Gives the object's name, or an empty string when no button has the focus.
    std::string focused() {
        platform::Button* b = scene.events.focus().focused();
        return b ? b->gameObject().name : "";
    }
    // Other probe entries, such as those of the touch panel, are left out, so an empty result
    // means that no button was pressed.
    std::vector<std::string> pokes() { return Probe::only("Poke"); }

    test::TestScene scene;
};

TEST_F(FocusNavigatorTest, DuringPlayTheArrowsAndEnterPressNoButton) {
    // PauseButton is the only active button here and is not navigable. Neither the arrows nor Tab
    // may focus it, and Enter finds nothing to press.
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::Enter, Key::Space, Key::W})
        press(k);
    EXPECT_EQ(focused(), "") << "the pause button is reached by Escape only";
    EXPECT_TRUE(pokes().empty());
}

TEST_F(FocusNavigatorTest, EscapeTogglesPauseByPressingTheButtonOnTop) {
    press(Key::Escape);
    EXPECT_EQ(pokes(), (std::vector<std::string>{"PauseButton.Poke"}));
    openPause();
    Probe::journal().clear();
    // PauseButton and Resume both answer to Escape and both are active now. Only the uncovered one
    // may react, or one key press would pause and resume at once.
    press(Key::Escape);
    EXPECT_EQ(pokes(), (std::vector<std::string>{"Resume.Poke"}))
        << "the fade covers the pause button, and one press presses one button";
}

struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    const char* focused;
};

class FocusMoves : public FocusNavigatorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoves, TheFocusFollowsTheKeys) {
    openPause();
    for (Key k : GetParam().keys) press(k);
    EXPECT_EQ(focused(), GetParam().focused);
    EXPECT_TRUE(pokes().empty()) << "moving the focus presses nothing";
}

// Resume is at (0, 50), Leave at (0, -50) and Help at (250, 50). The first arrow only gives Resume
// the focus, whatever its direction, so Up then Right ends at Help. Tab goes Resume, Help, Leave,
// so a fourth one is back at Resume.
INSTANTIATE_TEST_SUITE_P(
    FocusNavigator, FocusMoves,
    ::testing::Values(MoveCase{"FirstArrowFocusesTheDefaultButton", {Key::Down}, "Resume"},
                      MoveCase{"DownThenDown", {Key::Down, Key::Down}, "Leave"},
                      MoveCase{"DownAtTheBottomStays", {Key::Down, Key::Down, Key::Down}, "Leave"},
                      MoveCase{"UpFromTheBottom", {Key::Down, Key::Down, Key::Up}, "Resume"},
                      MoveCase{"RightToTheSideButton", {Key::Up, Key::Right}, "Help"},
                      MoveCase{"TabGoesInOrder", {Key::Tab, Key::Tab}, "Help"},
                      MoveCase{"TabWraps", {Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "Resume"},
                      MoveCase{"NoButtonTakesTheFocusFromSpace", {Key::Space, Key::W, Key::S}, ""}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Two Tabs tapped 12 ms apart move the focus twice at any frame rate, also when both fall between two
// frames; from no focus the first takes the default button.
TEST_F(FocusNavigatorTest, TwoQuickTabsMoveTheFocusTwiceAtAnyFrameRate) {
    // One change of the key's state, at a time in seconds from the start of the run.
    struct Tap {
        float at;
        bool down;
    };
    const Tap taps[] = {{0.0f, true}, {0.004f, false}, {0.012f, true}, {0.016f, false}};
    for (const bool focusedBefore : {true, false})
        for (float fps : {30.0f, 60.0f, 144.0f, 280.0f}) {
            SCOPED_TRACE(std::to_string(fps) + " fps" + (focusedBefore ? ", Resume focused" : ", no focus"));
            openPause();
            // All eight combinations share one scene, so the focus left by the previous run has to
            // go first.
            scene.events.focus().reset();
            if (focusedBefore) press(Key::Tab);
            ASSERT_EQ(focused(), focusedBefore ? "Resume" : "");
            float now = 0.0f;
            std::size_t next = 0;
            // Runs until each key event is delivered and at least 0.1 s has passed. At 30 fps the
            // first frame sees only the first press; the release at 4 ms, the press at 12 ms and
            // the release at 16 ms all come before the second. The key is then simply up, so a
            // check of its state once a frame would miss the second tap.
            while (next < std::size(taps) || now < 0.1f) {
                // the backend hands the frame every key event that came since the last one
                while (next < std::size(taps) && taps[next].at <= now) {
                    platform::Keyboard::set(Key::Tab, taps[next].down);
                    ++next;
                }
                scene.frame(1.0f / fps);
                now += 1.0f / fps;
            }
            // From Resume, two steps lead over Help to Leave. Without a focus the first Tab takes
            // Resume, and only the second moves on to Help.
            EXPECT_EQ(focused(), focusedBefore ? "Leave" : "Help");
        }
}

TEST_F(FocusNavigatorTest, EnterPressesTheFocusedButtonOrElseTheDefaultOne) {
    openPause();
    press(Key::Enter);
    EXPECT_EQ(pokes(), (std::vector<std::string>{"Resume.Poke"}));
    Probe::journal().clear();
    press(Key::Down);
    press(Key::Down);
    // Resume has Enter as its shortcut, yet the focused Leave wins.
    press(Key::Enter);
    EXPECT_EQ(pokes(), (std::vector<std::string>{"Leave.Poke"}));
}

TEST_F(FocusNavigatorTest, TheFocusedButtonIsLitAndGetsItsColourBackWhenItsPanelCloses) {
    openPause();
    // A copy, not a reference, so it keeps the unlit colour to compare with later.
    const glm::vec4 before = scene.component<platform::Image>("Canvas/Pause/Resume").color;
    press(Key::Down);
    const glm::vec4 lit = scene.component<platform::Image>("Canvas/Pause/Resume").color;
    EXPECT_GT(lit.r + lit.g, before.r + before.g);
    scene.object("Canvas/Pause").setActive(false);
    scene.object("Canvas/Fade").setActive(false);
    // The focus is dropped and the colour put back during a frame, so one has to run after the
    // panel closes.
    scene.frame();
    EXPECT_EQ(scene.component<platform::Image>("Canvas/Pause/Resume").color, before);
    press(Key::Enter);
    EXPECT_TRUE(pokes().empty()) << "a closed panel's button is no longer focused";
}

TEST_F(FocusNavigatorTest, TheKeysFingerPassesThroughButtonsToThePanelUnder) {
    openPause();
    // a held Space lifted over Resume, as after a death the results' "Play again" would be
    scene.events.pointerDown(platform::kKeyFingerPointerId, {640, 310});
    scene.frame();
    scene.events.pointerUp(platform::kKeyFingerPointerId, {640, 310});
    scene.frame();
    EXPECT_TRUE(pokes().empty());
    EXPECT_EQ(Probe::only("Resume.Poke").size(), 0u);
    // a real finger there presses it
    scene.events.pointerDown(1, {640, 310});
    scene.events.pointerUp(1, {640, 310});
    scene.frame();
    EXPECT_EQ(pokes(), (std::vector<std::string>{"Resume.Poke"}));
}

}  // namespace
