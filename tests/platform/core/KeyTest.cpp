/*
 * Checks the functions that turn keys into text and back. keyName and keyFromName must undo each
 * other over the whole enum, and keyLabelFromTyped must give a label just for one drawable
 * character. The cases sit in tables walked by a loop.
 */
#include "platform/core/Key.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KeyTest, EveryKeyRoundTripsThroughItsName) {
    // Walks the raw values from 0 up to Count, so a key added before Count is covered without
    // touching this test.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
}

// "Spacebar" begins with a valid name yet gives Unknown: the whole name has to match.
TEST(KeyTest, NamesAsScriptsWriteThem) {
    struct Case {
        const char* name;
        Key key;
    } cases[] = {
        {"G", Key::G},           {"g", Key::G},
        {"Space", Key::Space},   {"space", Key::Space},
        {"Escape", Key::Escape}, {"Esc", Key::Escape},
        {"Up", Key::Up},         {"1", Key::Num1},
        {"0", Key::Num0},        {"Enter", Key::Enter},
        {"X", Key::X},           {"", Key::Unknown},
        {"F13", Key::Unknown},   {"Spacebar", Key::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << '"' << c.name << '"';
}

// The bytes are UTF-8: ö is c3 b6 and its capital c3 96, while for ё both bytes change.
TEST(KeyTest, LayoutNamesAKeyByTheOneCharacterItTypes) {
    struct Case {
        const char* typed;
        const char* label;  // "": the key keeps its US name
    } cases[] = {
        {"z", "Z"},
        {"Q", "Q"},
        {"1", "1"},
        {";", ";"},
        {"\xc3\xb6", "\xc3\x96"},  // ö
        {"\xc3\xa7", "\xc3\x87"},  // ç
        {"\xc3\x9f", "\xc3\x9f"},  // ß has no one-letter capital
        {"\xc3\xb7", "\xc3\xb7"},  // ÷ is no letter
        {"\xd0\xb6", "\xd0\x96"},  // ж
        {"\xd1\x91", "\xd0\x81"},  // ё
        {"\xce\xb1", ""},          // α: a letter the interface does not draw
        {"\xe2\x82\xac", ""},      // €
        {"", ""},
        {" ", ""},
        {"Dead", ""},
        {"ab", ""},
        {"\xc3", ""},      // cut short
        {"\xc3\x28", ""},  // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(keyLabelFromTyped(c.typed), c.label) << '"' << c.typed << '"';
}

TEST(KeyTest, OutOfRangeKeyIsNamedUnknown) {
    EXPECT_EQ(keyName(Key::Count), "Unknown");
    EXPECT_EQ(keyName(static_cast<Key>(250)), "Unknown");
}

}  // namespace
}  // namespace platform
