/*
 * Checks the rules for binding keys and pad buttons to controls, and how the resulting settings
 * are kept in a JSON file. The first tests work on local ControlSettings objects, which start from
 * the defaults. The store tests go through two pieces of global state: ControlsStore, which
 * remembers the opened file and its problem, and ControlSettings::current(), which open() fills
 * and save() writes. The order is therefore open, change the current settings, save. A file that
 * open() could not accept also blocks the later save.
 */
#include "player/Controls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "player/ControlsStore.h"
#include "support/FileText.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace {

using platform::Key;

// Each case binds one key on fresh defaults, so the expected answers depend on the default
// bindings, such as W and Up for jump. A key is refused when the menus keep it, when another
// control holds it, when it belongs to the other device or when the slot is not 0 or 1. Binding a
// control's own key again is accepted.
TEST(Controls, AKeyTheMenusKeepOrAnotherControlHoldsIsRefusedAndTheBindingStays) {
    struct Case {
        const char* name;
        Control control;
        bool pad;
        std::size_t slot;
        Key key;
        const char* reason;  // empty: accepted
    } cases[] = {
        {"W is jump's", Control::Slide, false, 1, Key::W, "W is already JUMP's: free it there first"},
        {"Up is jump's second", Control::Hold, false, 0, Key::Up,
         "Up is already JUMP's: free it there first"},
        {"Esc stays", Control::Jump, false, 0, Key::Escape, "Esc stays the menus' key"},
        {"Enter stays", Control::Hold, false, 1, Key::Enter, "Enter stays the menus' key"},
        {"B stays", Control::Jump, true, 0, Key::PadB, "B button stays the menus' key"},
        {"a pad's A is hold's", Control::Jump, true, 1, Key::PadA,
         "A button is already HOLD's: free it there first"},
        {"a key in a pad slot", Control::Jump, true, 0, Key::J, "press a button of the controller"},
        {"a button in a key slot", Control::Jump, false, 0, Key::PadX, "press a key or a mouse button"},
        {"no such slot", Control::Jump, false, 2, Key::J, "there is no such slot"},
        {"a free key", Control::Jump, false, 0, Key::J, ""},
        {"a mouse button", Control::Slide, false, 1, Key::MouseRight, ""},
        {"its own key again", Control::Jump, false, 0, Key::W, ""},
        {"freeing a slot", Control::Hold, false, 0, Key::Unknown, ""},
        {"a free pad button", Control::Hold, true, 1, Key::PadY, ""},
    };
    for (const Case& c : cases) {
        ControlSettings settings;
        const ControlSettings before = settings;
        const auto refused = settings.bind(c.control, c.pad, c.slot, c.key);
        if (std::string(c.reason).empty()) {
            EXPECT_FALSE(refused) << c.name << ": " << (refused ? refused->reason : "");
            // Key::Unknown frees the slot instead of binding something, so there is no key to look
            // up afterwards.
            if (c.key != Key::Unknown) {
                EXPECT_EQ(settings.controlOf(c.key), c.control) << c.name;
            }
        } else {
            // An assertion that ends the test, because the next line reads through the result and
            // needs a refusal to be there.
            ASSERT_TRUE(refused) << c.name;
            EXPECT_EQ(refused->reason, c.reason) << c.name;
            // A refused call must leave the settings as a whole untouched, not just the slot it
            // was aimed at.
            EXPECT_EQ(settings, before) << c.name;
        }
    }
}

// A layout replaces the keyboard and mouse bindings only. The pad button is changed from its
// default beforehand, so a layout that reset the controller too would be noticed at the end.
TEST(Controls, EachLayoutPutsEveryControlOnItsKeysAndLeavesTheControllerAsItIs) {
    struct Case {
        ControlLayout layout;
        // Indexed by the numeric value of Control, so the rows must follow the order of that enum.
        // Key::Unknown marks a control whose first slot the layout leaves empty.
        std::array<Key, kControlCount> first;  // each control's first key
    } cases[] = {
        {ControlLayout::Standard, {Key::W, Key::S, Key::A, Key::D, Key::Space, Key::P}},
        {ControlLayout::ArrowKeys, {Key::Up, Key::Down, Key::Left, Key::Right, Key::Ctrl, Key::Unknown}},
        {ControlLayout::MouseOnly,
         {Key::MouseRight, Key::MouseMiddle, Key::WheelUp, Key::WheelDown, Key::Unknown, Key::MouseBack}},
    };
    for (const Case& c : cases) {
        ControlSettings settings;
        settings.bind(Control::Jump, true, 0, Key::PadX);
        settings.useLayout(c.layout);
        EXPECT_EQ(settings.layout(), c.layout);
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto control = static_cast<Control>(i);
            EXPECT_EQ(settings.binding(control).keys[0], c.first[i])
                << layoutName(c.layout) << " " << controlName(control);
            if (c.first[i] != Key::Unknown) {
                // Looks the key up in the other direction as well, which would show a key that the
                // layout had given to two controls if the other one were found first.
                EXPECT_EQ(settings.controlOf(c.first[i]), control);
            }
        }
        EXPECT_EQ(settings.controlOf(Key::PadX), Control::Jump);
    }
}

TEST(Controls, TextsNameTheKeysAsBound) {
    ControlSettings settings;
    // The bytes C2 B7 are the UTF-8 form of the middle dot, which stands between two keys with two
    // spaces on each side.
    EXPECT_EQ(settings.keysText(Control::Jump), "W  \xC2\xB7  Up");
    // Esc is shown for pause, although bind() refuses it to jump as the menus' key.
    EXPECT_EQ(settings.keysText(Control::Pause), "Esc  \xC2\xB7  P");
    EXPECT_EQ(settings.padText(Control::Hold), "A button");
    settings.bind(Control::Jump, false, 0, Key::Unknown);
    settings.bind(Control::Jump, false, 1, Key::Unknown);
    // With both slots free the text is a dash. Filling only the second slot then gives that key
    // alone, with no separator for the empty first one.
    EXPECT_EQ(settings.keysText(Control::Jump), "-");
    settings.bind(Control::Jump, false, 1, Key::Semicolon);
    EXPECT_EQ(settings.keysText(Control::Jump), ";");
}

// The store and the current settings outlive a test, so TearDown takes the store off the temporary
// file and then puts the defaults back. The settings come second so that nothing open() puts into
// them remains for the next test.
class ControlsStoreTest : public ::testing::Test {
  protected:
    void TearDown() override {
        ControlsStore::open({});
        ControlSettings::current() = ControlSettings();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a test opens it again. Binary mode keeps the bytes as given, which the later comparison with
    // the file's text relies on.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    TempDir dir;
    // Declared after dir because its initializer uses dir, and members are initialized in the
    // order of their declaration.
    std::filesystem::path file = dir / "config.json";
};

// Every setting the page changes comes back from the file after a restart, and the file's other
// settings stay as they were.
TEST_F(ControlsStoreTest, EachSettingRoundTripsThroughTheFile) {
    struct Case {
        const char* name;
        void (*change)(ControlSettings&);
    } cases[] = {
        {"a rebound key", [](ControlSettings& s) { s.bind(Control::Jump, false, 0, Key::J); }},
        {"a freed key", [](ControlSettings& s) { s.bind(Control::Slide, false, 1, Key::Unknown); }},
        {"a rebound button", [](ControlSettings& s) { s.bind(Control::Hold, true, 0, Key::PadX); }},
        {"the arrows", [](ControlSettings& s) { s.useLayout(ControlLayout::ArrowKeys); }},
        {"the mouse", [](ControlSettings& s) { s.useLayout(ControlLayout::MouseOnly); }},
        {"hold as a toggle", [](ControlSettings& s) { s.setHoldToggles(true); }},
        {"a shorter swipe", [](ControlSettings& s) { s.setSwipePixels(3.0f); }},
        {"a longer hold", [](ControlSettings& s) { s.setHoldSeconds(0.45f); }},
    };
    for (const Case& c : cases) {
        // The file starts with two settings that do not belong to the controls and has no
        // "controls" entry. Saving must add to it and keep both.
        write(R"({"adAppKey": "0123456789abcdef0123456789abcdef0123456789abcdef", "gameSpeed": 80})");
        ControlsStore::open(file);
        // From the second case on this also shows that open() replaces the current settings,
        // rather than keeping the previous case's change where the file says nothing.
        ASSERT_EQ(ControlSettings::current(), ControlSettings()) << c.name;
        c.change(ControlSettings::current());
        const ControlSettings changed = ControlSettings::current();
        std::string error;
        ASSERT_TRUE(ControlsStore::save(error)) << c.name << ": " << error;
        // Clears the change from memory, so that the comparison below can only succeed with what
        // was read from the file.
        ControlSettings::current() = ControlSettings();
        ControlsStore::open(file);  // the next start
        EXPECT_EQ(ControlsStore::problem(), "") << c.name;
        EXPECT_EQ(ControlSettings::current(), changed) << c.name << "\n" << test::fileText(file);
        const std::string text = test::fileText(file);
        EXPECT_NE(text.find("0123456789abcdef0123456789abcdef0123456789abcdef"), std::string::npos) << c.name;
        EXPECT_NE(text.find("\"gameSpeed\": 80"), std::string::npos) << c.name;
    }
}

// The file holds the numbers as the player set them ("0.2", not the float's long double), the least and
// the greatest included, and they come back the same.
TEST_F(ControlsStoreTest, NumbersAreWrittenAsTheirShortDecimalsAndReadBackTheSame) {
    // A float widened to double shows its rounding: 0.35f becomes 0.3499999940395355 and 7.3f
    // becomes 7.300000190734863. The file must hold 0.35 and 7.3 instead.
    struct Case {
        float hold, swipe;
        const char *holdText, *swipeText;
    } cases[] = {
        {ControlSettings::kDefaultHoldSeconds, ControlSettings::kDefaultSwipePixels, "\"holdTime\": 0.2",
         "\"swipeDistance\": 10"},
        {ControlSettings::kMinHoldSeconds, ControlSettings::kMinSwipePixels, "\"holdTime\": 0.1",
         "\"swipeDistance\": 2"},
        {0.35f, 7.3f, "\"holdTime\": 0.35", "\"swipeDistance\": 7.3"},
        {ControlSettings::kMaxHoldSeconds, ControlSettings::kMaxSwipePixels, "\"holdTime\": 1",
         "\"swipeDistance\": 40"},
    };
    for (const Case& c : cases) {
        // Each case starts without a file, so the text examined later comes from this save alone.
        std::filesystem::remove(file);
        ControlsStore::open(file);
        ControlSettings::current().setHoldSeconds(c.hold);
        ControlSettings::current().setSwipePixels(c.swipe);
        std::string error;
        ASSERT_TRUE(ControlsStore::save(error)) << error;
        const std::string text = test::fileText(file);
        // the whole number: what follows it ends its line
        const auto written = [&](const std::string& number) {
            const auto at = text.find(number);
            // The first comma or line end after the match has to come right behind the number.
            // Looking for "holdTime": 0.1 in a file that holds 0.15 finds a match, but the line
            // goes on with a 5, so the answer is false.
            return at != std::string::npos && text.find_first_of(",\n", at) == at + number.size();
        };
        EXPECT_TRUE(written(c.holdText)) << text;
        EXPECT_TRUE(written(c.swipeText)) << text;
        ControlSettings::current() = ControlSettings();
        ControlsStore::open(file);
        EXPECT_EQ(ControlsStore::problem(), "") << c.holdText;
        // Exact equality is meant here: the short decimal has to read back as the very same float,
        // the limits of the range included.
        EXPECT_EQ(ControlSettings::current().holdSeconds(), c.hold) << c.holdText;
        EXPECT_EQ(ControlSettings::current().swipePixels(), c.swipe) << c.swipeText;
    }
}

// The folder "new" is not made here either, so the first save has to create it along with the
// file. A missing file is no problem to report, unlike a damaged one.
TEST_F(ControlsStoreTest, AMissingFileGivesTheDefaultsAndIsWrittenOnTheFirstChange) {
    ControlsStore::open(dir / "new" / "config.json");
    EXPECT_EQ(ControlsStore::problem(), "");
    EXPECT_EQ(ControlSettings::current(), ControlSettings());
    ControlSettings::current().setHoldToggles(true);
    std::string error;
    EXPECT_TRUE(ControlsStore::save(error)) << error;
    EXPECT_NE(test::fileText(dir / "new" / "config.json").find("\"holdToggle\": true"), std::string::npos);
}

// A file that does not read gives the default controls and one line naming it, and is never written over:
// the player may still mend it.
TEST_F(ControlsStoreTest, ADamagedFileIsNamedInOneLineAndNeverWrittenOver) {
    // The cases go from broken syntax through wrong shapes, names and ranges to bindings that
    // bind() would refuse, whose reasons reappear word for word. The problem gives the place as a
    // path into the JSON, where /controls/keys/slide/0 is the first key of slide.
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"{\"controls\": ", ": not valid JSON; using the default controls"},
        {"[1, 2]", ": expected an object like {\"controls\": {...}}; using the default controls"},
        {R"({"controls": 3})", ": /controls: expected an object; using the default controls"},
        {R"({"controls": {"speed": 1}})",
         ": /controls: unknown setting \"speed\"; using the default controls"},
        {R"({"controls": {"layout": "left"}})",
         ": /controls/layout: expected \"standard\", \"arrowKeys\", \"mouseOnly\" or \"custom\"; using the "
         "default "
         "controls"},
        {R"({"controls": {"holdTime": 5}})",
         ": /controls/holdTime: expected a number of seconds from 0.1 to 1; using the default controls"},
        {R"({"controls": {"swipeDistance": "far"}})",
         ": /controls/swipeDistance: expected a number of pixels from 2 to 40; using the default controls"},
        {R"({"controls": {"keys": {"fly": ["F"]}}})",
         ": /controls/keys: unknown control \"fly\"; using the default controls"},
        {R"({"controls": {"keys": {"jump": ["F13"]}}})",
         ": /controls/keys/jump/0: unknown key \"F13\"; using the default controls"},
        {R"({"controls": {"keys": {"jump": ["J"], "slide": ["J"]}}})",
         ": /controls/keys/slide/0: J is already JUMP's: free it there first; using the default controls"},
        {R"({"controls": {"keys": {"jump": ["Escape"]}}})",
         ": /controls/keys/jump/0: Esc stays the menus' key; using the default controls"},
        {R"({"controls": {"pad": {"jump": ["W"]}}})",
         ": /controls/pad/jump/0: press a button of the controller; using the default controls"},
        {R"({"controls": {"keys": {"jump": ["W", "Up", "J"]}}})",
         ": /controls/keys/jump: expected a list of at most two keys; using the default controls"},
    };
    for (const Case& c : cases) {
        write(c.text);
        ControlsStore::open(file);
        EXPECT_EQ(ControlsStore::problem(), file.string() + c.problem) << c.text;
        // Nothing of a refused file is applied. In the case where jump and slide both ask for J,
        // jump's entry is fine by itself, yet the defaults come back as a whole.
        EXPECT_EQ(ControlSettings::current(), ControlSettings()) << c.text;
        // Makes a real change after the failed open, so that save() has something to write and
        // still has to refuse. The file is then compared byte for byte with the text of the case.
        ControlSettings::current().setHoldToggles(true);
        std::string error;
        EXPECT_FALSE(ControlsStore::save(error)) << c.text;
        EXPECT_EQ(error, "not saved: " + ControlsStore::problem());
        EXPECT_EQ(test::fileText(file), c.text);
    }
}

TEST_F(ControlsStoreTest, WhatIsNoRegularFileIsRefusedUnread) {
    for (const test::HostileFile& hostile : test::hostileFiles(dir.path(), "config.json", 64 * 1024)) {
        ControlsStore::open(hostile.path);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the problem begins with the path. The reason in the middle differs by kind of file and
        // is left unchecked; only its ending is looked for.
        EXPECT_EQ(ControlsStore::problem().rfind(hostile.path.string() + ": ", 0), 0u) << hostile.what;
        EXPECT_NE(ControlsStore::problem().find("; using the default controls"), std::string::npos)
            << hostile.what;
        std::string error;
        // The refusal holds for saving as well: what could not be opened as settings is not
        // replaced by a new file.
        EXPECT_FALSE(ControlsStore::save(error)) << hostile.what;
    }
}

}  // namespace
