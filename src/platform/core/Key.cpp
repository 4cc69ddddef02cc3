/*
 * Translates between keys and their names through one table indexed by the key's number, ignoring
 * case when reading a name.
 */
#include "platform/core/Key.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

// The order must match the Key enum. A name too many fails to compile, but one too few leaves an
// empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "Unknown", "Up",        "Down", "Left", "Right", "W", "A", "S", "D", "G",   "Space", "Escape",
    "Enter",   "Backspace", "0",    "1",    "2",     "3", "4", "5", "6", "7",   "8",     "9",
    "B",       "C",         "E",    "F",    "H",     "I", "J", "K", "L", "M",   "N",     "O",
    "P",       "Q",         "R",    "T",    "U",     "V", "X", "Y", "Z", "Tab", "Shift",
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

Key keyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (equalsIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    }
    // These aliases are only read, never written back: "esc" gives Key::Escape, whose keyName is
    // "Escape".
    if (equalsIgnoringCase(name, "Esc")) return Key::Escape;
    if (equalsIgnoringCase(name, "Return")) return Key::Enter;
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace platform
