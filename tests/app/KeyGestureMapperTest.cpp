/*
 * Checks how key presses turn into the touches the game plays by. Most tests feed keys and frame
 * times to a KeyGestureMapper and compare what it sends to a RecordingSink, written as text lines
 * such as "down 100 500,300": event, pointer id, position. Keys are passed on at once, while the
 * finger made from them, pointer 100, moves only as update() is called, so the number and length
 * of the frames are part of each expected list. The last test puts a real session behind the
 * mapper and drives a menu with controller keys, with preferences kept in a temporary directory.
 */
#include "app/KeyGestureMapper.h"

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace platform {
namespace {

using test::RecordingSink;

// A script of key presses, releases and frames; "frame" lines advance by `dt` seconds.
struct Step {
    enum Kind { Press, Release, Frame } kind;
    Key key = Key::Unknown;
    float dt = 1.0f / 60.0f;
    Key at = Key::Unknown;  // where the key sits, when not where it does on a US keyboard
};

// Leaves `at` as Unknown, which the test reads as the key sitting in its US place.
constexpr Step press(Key k) {
    return {Step::Press, k};
}
constexpr Step release(Key k) {
    return {Step::Release, k};
}
constexpr Step frame(float dt = 1.0f / 60.0f) {
    return {Step::Frame, Key::Unknown, dt};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> pointerEvents;  // the synthetic pointer's events, in order
};

// The mapper also forwards the raw keys, recorded as lines that begin with "key". Dropping them
// leaves the pointer lines in their order.
std::vector<std::string> pointerOnly(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        if (e.rfind("key", 0) != 0) out.push_back(e);
    }
    return out;
}

class KeyGestureMapperTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyGestureMapperTest, KeysBecomeASyntheticFinger) {
    RecordingSink sink;
    KeyGestureMapper mapper(sink);
    // The synthetic finger lands in the middle of this size, hence the 500,300 that begins each
    // touch in the table.
    mapper.setScreenSize({1000.0f, 600.0f});
    for (const Step& s : GetParam().steps) {
        if (s.kind == Step::Frame) {
            mapper.update(s.dt);
        } else {
            // A key is given twice, as what it types and as where it sits. The gesture follows the
            // place, so a step without one repeats the key itself.
            mapper.key(s.key, s.kind == Step::Press, s.at == Key::Unknown ? s.key : s.at);
        }
    }
    EXPECT_EQ(pointerOnly(sink.events), GetParam().pointerEvents);
}

// The default here is 0.05 s, not the 1/60 s of frame(), so frames(6) is 0.3 s. The positions in
// the table depend on it.
std::vector<Step> frames(int n, float dt = 0.05f) {
    return std::vector<Step>(std::size_t(n), frame(dt));
}

// Lets a case mix lists of key steps with runs of frames. Steps within one inner list have no
// frame between them, so they reach the mapper in the same frame.
std::vector<Step> concat(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Distances follow from the 0.05 s frames. A swipe moves 60, 40 and 20 px, so Up goes 300, 240,
// 200, 180 and then lifts. A rub press moves the finger 40 px sideways, and after the last press
// it drifts on by 2 px a frame: A gives 460, then 458, 456, 454 and the lift. Changing the frame
// length or the screen size changes these numbers.
INSTANTIATE_TEST_SUITE_P(
    Gestures, KeyGestureMapperTest,
    ::testing::Values(Case{"UpIsAQuickDragUpwards",
                           concat({{press(Key::Up), release(Key::Up)}, frames(6)}),
                           {"down 100 500,300", "move 100 500,240", "move 100 500,200", "move 100 500,180",
                            "up 100 500,180"}},
                      Case{"WIsUpAndSIsDown",
                           concat({{press(Key::W)}, frames(5), {press(Key::S)}, frames(5)}),
                           {"down 100 500,300", "move 100 500,240", "move 100 500,200", "move 100 500,180",
                            "up 100 500,180", "down 100 500,300", "move 100 500,360", "move 100 500,400",
                            "move 100 500,420", "up 100 500,420"}},
                      Case{"HeldKeyRepeatsDoNotRestartTheSwipe",
                           concat({{press(Key::Down)}, frames(2), {press(Key::Down)}, frames(4)}),
                           {"down 100 500,300", "move 100 500,360", "move 100 500,400", "move 100 500,420",
                            "up 100 500,420"}},
                      Case{"AlternatingADRubsAndLiftsAfterTheLastPress",
                           concat({{press(Key::A)},
                                   frames(1),
                                   frames(1),
                                   {release(Key::A), press(Key::D)},
                                   frames(1),
                                   {release(Key::D), press(Key::A)},
                                   frames(1),
                                   frames(5),
                                   frames(2)}),
                           // each press a stroke: its move, then on a little every frame for the stroke
                           {"down 100 500,300", "move 100 460,300", "move 100 500,300", "move 100 460,300",
                            "move 100 458,300", "move 100 456,300", "move 100 454,300", "up 100 454,300"}},
                      Case{"TwoRubPressesInOneFrameAreTwoMoves",
                           concat({{press(Key::A), release(Key::A), press(Key::D)}, frames(3), frames(7)}),
                           {"down 100 500,300", "move 100 460,300", "move 100 500,300", "move 100 502,300",
                            "move 100 504,300", "move 100 506,300", "up 100 506,300"}},
                      Case{"SpaceHoldsTheFingerStillUntilReleased",
                           concat({{press(Key::Space)}, frames(10), {release(Key::Space)}, frames(1)}),
                           {"down 100 500,300", "up 100 500,300"}},
                      Case{"SpaceTappedBetweenFramesStillTouchesForAFrame",
                           concat({{press(Key::Space), release(Key::Space)}, frames(3)}),
                           {"down 100 500,300", "up 100 500,300"}},
                      Case{"ANewGestureLiftsTheHeldFingerFirst",
                           concat({{press(Key::Space)},
                                   frames(2),
                                   {press(Key::Up)},
                                   frames(5),
                                   {release(Key::Space)},
                                   frames(2)}),
                           {"down 100 500,300", "up 100 500,300", "down 100 500,300", "move 100 500,240",
                            "move 100 500,200", "move 100 500,180", "up 100 500,180"}},
                      // a French keyboard: the gestures keep their places, whatever the keys type
                      Case{"TheKeyAtWsPlaceJumpsWhateverItTypes",
                           concat({{Step{Step::Press, Key::Z, 0.0f, Key::W},
                                    Step{Step::Press, Key::W, 0.0f, Key::Z}},
                                   frames(6)}),
                           {"down 100 500,300", "move 100 500,240", "move 100 500,200", "move 100 500,180",
                            "up 100 500,180"}},
                      Case{"OtherKeysMakeNoTouch",
                           concat({{press(Key::Escape), press(Key::G), release(Key::G)}, frames(3)}),
                           {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Real pointers keep their id 0 and are not mixed with the finger, pointer 100. The Space press
// shows only as a key, because update() is not called and the touch it asks for waits for a frame.
TEST(KeyGestureMapperPassThrough, EveryCallReachesTheGame) {
    RecordingSink sink;
    KeyGestureMapper mapper(sink);
    mapper.pointerDown(0, 1, 2);
    mapper.pointerMove(0, 3, 4);
    mapper.pointerUp(0, 5, 6);
    mapper.key(Key::Escape, true);
    mapper.key(Key::Space, true);
    mapper.appPause(true);
    mapper.quitRequested();
    const std::vector<std::string> expected = {"down 0 1,2",     "move 0 3,4", "up 0 5,6", "key Escape down",
                                               "key Space down", "pause",      "quit"};
    EXPECT_EQ(sink.events, expected);
}

// On a 100 px wide screen the finger starts at 50. The first stroke of 40 px takes it to 10 and
// the next would leave the screen, so x is held at 0.
TEST(KeyGestureMapperPassThrough, RubStaysOnScreen) {
    RecordingSink sink;
    KeyGestureMapper mapper(sink);
    mapper.setScreenSize({100.0f, 100.0f});
    for (int i = 0; i < 4; ++i) {
        mapper.key(Key::A, true);
        mapper.key(Key::A, false);
        mapper.update(0.01f);
        mapper.update(0.01f);
    }
    // The last event is a move, not an up: the eight updates add up to 0.08 s, too short for the
    // finger to have lifted.
    EXPECT_EQ(pointerOnly(sink.events).back(), "move 100 0,50");
}

// Each control moved to another key: the new key plays its gesture, the key it left plays nothing.
TEST(KeyGestureMapperBindings, AReboundKeyPlaysTheGestureAndTheOldKeyDoesNot) {
    // `before` is the key that holds slot 0 of the control by default, the slot that `now` takes
    // over. Pause has no touch: its key makes the mapper send Escape.
    struct Case {
        Control control;
        Key now, before;
        std::vector<std::string> played;  // by the new key: pointer events, and the keys sent for it
    } cases[] = {
        {Control::Jump,
         Key::J,
         Key::W,
         {"down 100 500,300", "move 100 500,240", "move 100 500,200", "move 100 500,180", "up 100 500,180"}},
        {Control::Slide,
         Key::MouseMiddle,
         Key::S,
         {"down 100 500,300", "move 100 500,360", "move 100 500,400", "move 100 500,420", "up 100 500,420"}},
        {Control::RubLeft,
         Key::WheelUp,
         Key::A,
         {"down 100 500,300", "move 100 460,300", "move 100 458,300", "move 100 456,300", "move 100 454,300",
          "up 100 454,300"}},
        {Control::RubRight,
         Key::PadX,
         Key::PadRB,
         {"down 100 500,300", "move 100 540,300", "move 100 542,300", "move 100 544,300", "move 100 546,300",
          "up 100 546,300"}},
        {Control::Hold, Key::Ctrl, Key::Space, {"down 100 500,300", "up 100 500,300"}},
        {Control::Pause, Key::Q, Key::P, {"key Escape down", "key Escape up"}},
    };
    for (const Case& c : cases) {
        ControlSettings controls;
        // isPadKey() chooses between the keyboard's and the pad's bindings, so PadX takes the
        // place of PadRB as Ctrl does that of Space.
        ASSERT_FALSE(controls.bind(c.control, isPadKey(c.now), 0, c.now)) << controlName(c.control);
        for (const Key key : {c.now, c.before}) {
            // A new sink and mapper for each key, so no finger or event from the first run can
            // show up in the second.
            RecordingSink sink;
            KeyGestureMapper mapper(sink);
            mapper.setControls(controls);
            mapper.setScreenSize({1000.0f, 600.0f});
            mapper.key(key, true);
            // Held for three frames, which tells Hold apart from the others: its finger lifts only
            // on the release below.
            for (int i = 0; i < 3; ++i) mapper.update(0.05f);
            mapper.key(key, false);
            // A rub needs more frames than the three above for its four moves and the lift, so the
            // mapper is run on for another 0.5 s.
            for (int i = 0; i < 10; ++i) mapper.update(0.05f);
            std::vector<std::string> played;
            for (const std::string& e : sink.events)
                if (e.rfind("key " + std::string(keyName(key)), 0) != 0) played.push_back(e);
            if (key == c.now)
                EXPECT_EQ(played, c.played) << controlName(c.control) << " on " << keyName(key);
            else
                EXPECT_EQ(played, std::vector<std::string>{})
                    << controlName(c.control) << " left " << keyName(key);
        }
    }
}

TEST(KeyGestureMapperBindings, AHoldThatTogglesStartsOnAPressAndEndsOnTheNext) {
    ControlSettings controls;
    // Without this the release of Space would lift the finger, as in the
    // SpaceHoldsTheFingerStillUntilReleased case.
    controls.setHoldToggles(true);
    RecordingSink sink;
    KeyGestureMapper mapper(sink);
    mapper.setControls(controls);
    mapper.setScreenSize({1000.0f, 600.0f});
    mapper.key(Key::Space, true);
    mapper.key(Key::Space, false);
    for (int i = 0; i < 20; ++i) mapper.update(0.05f);  // a second on, the finger is still down
    EXPECT_EQ(pointerOnly(sink.events), std::vector<std::string>{"down 100 500,300"});
    // The second press ends the hold. Its release must not begin another, so the list checked
    // below ends with a single up.
    mapper.key(Key::Space, true);
    mapper.update(0.05f);
    mapper.key(Key::Space, false);
    mapper.update(0.05f);
    EXPECT_EQ(pointerOnly(sink.events), (std::vector<std::string>{"down 100 500,300", "up 100 500,300"}));
}

// The controller's buttons reach the menus as their keys whatever the game's controls are bound to.
TEST(KeyGestureMapperBindings, AControllerMovesTheMenusWithItsDpadStickAAndB) {
    RecordingSink sink;
    KeyGestureMapper mapper(sink);
    ControlSettings controls;
    mapper.setControls(controls);
    for (const Key pad : {Key::PadUp, Key::StickLeft, Key::PadA, Key::PadB, Key::PadStart}) {
        mapper.key(pad, true);
        mapper.key(pad, false);
    }
    // Each pad key is passed on as itself and then as the menu key it stands for, on the press and
    // again on the release. PadB and PadStart both arrive as Escape. No pointer lines appear, as
    // no frame is run.
    const std::vector<std::string> expected = {
        "key PadUp down", "key Up down",       "key PadUp up",    "key Up up",       "key StickLeft down",
        "key Left down",  "key StickLeft up",  "key Left up",     "key PadA down",   "key Enter down",
        "key PadA up",    "key Enter up",      "key PadB down",   "key Escape down", "key PadB up",
        "key Escape up",  "key PadStart down", "key Escape down", "key PadStart up", "key Escape up"};
    EXPECT_EQ(sink.events, expected);
}

}  // namespace

namespace {

// The menu as a controller plays it: the session behind the key mapper, as the window has them.
class ControllerInTheMenu : public testing::Test {
  protected:
    // The data directory is switched before Prefs::reload(), so the preferences come from the
    // test's own directory. The session is already constructed as a member, but its scene starts
    // only after these resets.
    void SetUp() override {
        resetRegistryToInitial();
        Time::reset();
        Keyboard::reset();
        storage::setDataDirectory(data.path());
        Prefs::reload();
        Xp_manager::firstTime = false;
        session.start("BrindlexDemo");
        frames(10);
    }
    // Here too the directory changes before the reload, otherwise Prefs would read this test's
    // directory again and hand its values to later tests.
    void TearDown() override {
        Keyboard::reset();
        storage::setDataDirectory({});
        Prefs::reload();
        resetRegistryToInitial();
    }
    // The mapper goes first, so the touches it makes reach the session before the frame that
    // handles them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            mapper.update(1.0f / 60.0f);
            session.frame(1.0f / 60.0f);
        }
    }
    // Six frames in all, 0.1 s: three with the key down, so the menu has frames in which to see
    // it, and three after it is up.
    void press(Key pad) {
        mapper.key(pad, true);
        frames(3);
        mapper.key(pad, false);
        frames(3);
    }
    // The carousel's scroll position: x falls as it moves on to later cards and rises on the way
    // back.
    float contentX() {
        return session.world()
            .find("Canvas/Choice/Viewport/Content")
            ->getComponent<RectTransform>()
            ->anchoredPosition.x;
    }

    TempDir data;
    // Declared before the mapper, which is built on a reference to it: members are constructed in
    // this order and destroyed in reverse, so the session outlives the mapper.
    app::GameSession session{ContentDirectory::path(), {1280.0f, 720.0f}};
    KeyGestureMapper mapper{session};
};

// The d-pad's left and right are also the rubs' buttons: in the carousel they move one card, and the
// rub's finger drags nothing back.
TEST_F(ControllerInTheMenu, TheDpadMovesTheCarouselOneCardAtATime) {
    // Asserted rather than expected, because without the story panel open the carousel steps below
    // mean nothing.
    ASSERT_TRUE(session.click("Canvas/MainPage/Play"));
    ASSERT_TRUE(session.click("Canvas/PlayPanel/Story"));
    frames(10);
    // Positions are compared with this one, so the test does not depend on where the carousel
    // starts.
    const float first = contentX();
    const float spacing = 900.0f;
    press(Key::PadRight);
    // 1.5 s for the carousel to come to rest and for the rub's finger to lift. Measured sooner, x
    // could still be between two cards.
    frames(90);
    EXPECT_NEAR(contentX(), first - spacing, 10.0f) << "one card on";
    press(Key::PadRight);
    frames(90);
    // Counted from the start, not from the last reading, so small errors cannot add up: the steps
    // expect first - 900, first - 1800 and first - 900, each within 10.
    EXPECT_NEAR(contentX(), first - 2.0f * spacing, 10.0f) << "two cards on";
    press(Key::PadLeft);
    frames(90);
    EXPECT_NEAR(contentX(), first - spacing, 10.0f) << "one back";
}

}  // namespace
}  // namespace platform
