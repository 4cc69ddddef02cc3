/*
 * Checks the mapping between keys and their names in both directions, including spellings accepted
 * on input and values that are no key.
 */
#include "platform/core/Key.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A new key without a name of its own fails here, because its name would lead back to a different
// key.
TEST(KeyTest, EveryKeyRoundTripsThroughItsName) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
}

// Case is ignored, "Esc" is a second spelling, and digits map to the Num keys. Names must match in
// full: "Spacebar" is not taken for Space.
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

TEST(KeyTest, OutOfRangeKeyIsNamedUnknown) {
    EXPECT_EQ(keyName(Key::Count), "Unknown");
    EXPECT_EQ(keyName(static_cast<Key>(250)), "Unknown");
}

}  // namespace
}  // namespace platform
