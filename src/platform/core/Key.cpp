/*
 * Turns keys into names for files and labels for the player, and names back into keys. One table,
 * indexed by the key's value, holds both texts. For keyboard keys a labeller set from outside is
 * asked first, so that a label can follow the player's layout, and the table answers when it has
 * nothing to say. A counter tells users of the labels when the labeller was replaced.
 * keyLabelFromTyped makes a label from the text a key types.
 */
#include "platform/core/Key.h"

#include <array>
#include <cctype>
#include <optional>

namespace platform {

namespace {

struct KeyText {
    std::string_view name;   // in files and on the command line
    std::string_view label;  // for the player
};

// The rows must stand in the order of Key, because textOf() indexes by the key's value and
// keyFromName() casts the row number back to a key. One row too many fails to compile, but a
// missing one only leaves empty texts at the end.
constexpr std::array<KeyText, static_cast<std::size_t>(Key::Count)> kTexts = {{
    {"Unknown", "?"},
    {"Up", "Up"},
    {"Down", "Down"},
    {"Left", "Left"},
    {"Right", "Right"},
    {"W", "W"},
    {"A", "A"},
    {"S", "S"},
    {"D", "D"},
    {"G", "G"},
    {"Space", "Space"},
    {"Escape", "Esc"},
    {"Enter", "Enter"},
    {"Backspace", "Backspace"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"B", "B"},
    {"C", "C"},
    {"E", "E"},
    {"F", "F"},
    {"H", "H"},
    {"I", "I"},
    {"J", "J"},
    {"K", "K"},
    {"L", "L"},
    {"M", "M"},
    {"N", "N"},
    {"O", "O"},
    {"P", "P"},
    {"Q", "Q"},
    {"R", "R"},
    {"T", "T"},
    {"U", "U"},
    {"V", "V"},
    {"X", "X"},
    {"Y", "Y"},
    {"Z", "Z"},
    {"Tab", "Tab"},
    {"Shift", "Shift"},
    {"Ctrl", "Ctrl"},
    {"Alt", "Alt"},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
    {"Semicolon", ";"},
    {"Apostrophe", "'"},
    {"LeftBracket", "["},
    {"RightBracket", "]"},
    {"Minus", "-"},
    {"Equals", "="},
    {"Backslash", "\\"},
    {"Grave", "`"},
    {"Insert", "Insert"},
    {"Delete", "Delete"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "Page up"},
    {"PageDown", "Page down"},
    {"Keypad0", "Num 0"},
    {"Keypad1", "Num 1"},
    {"Keypad2", "Num 2"},
    {"Keypad3", "Num 3"},
    {"Keypad4", "Num 4"},
    {"Keypad5", "Num 5"},
    {"Keypad6", "Num 6"},
    {"Keypad7", "Num 7"},
    {"Keypad8", "Num 8"},
    {"Keypad9", "Num 9"},
    {"MouseRight", "Right button"},
    {"MouseMiddle", "Middle button"},
    {"MouseBack", "Back button"},
    {"MouseForward", "Forward button"},
    {"WheelUp", "Wheel up"},
    {"WheelDown", "Wheel down"},
    {"PadA", "A button"},
    {"PadB", "B button"},
    {"PadX", "X button"},
    {"PadY", "Y button"},
    {"PadBack", "Back"},
    {"PadStart", "Start"},
    {"PadLeftStick", "Left stick press"},
    {"PadRightStick", "Right stick press"},
    {"PadLB", "LB"},
    {"PadRB", "RB"},
    {"PadUp", "D-pad up"},
    {"PadDown", "D-pad down"},
    {"PadLeft", "D-pad left"},
    {"PadRight", "D-pad right"},
    {"PadLT", "LT"},
    {"PadRT", "RT"},
    {"StickUp", "Stick up"},
    {"StickDown", "Stick down"},
    {"StickLeft", "Stick left"},
    {"StickRight", "Stick right"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char above 0x7F may have, hence
        // the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const KeyText& textOf(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // A value outside the table, Key::Count included, gets the texts of Unknown.
    return index < kTexts.size() ? kTexts[index] : kTexts[0];
}

KeyLabeller& labeller() {
    static KeyLabeller current = nullptr;
    return current;
}

std::uint32_t& labellerChanges() {
    static std::uint32_t changes = 0;
    return changes;
}

}  // namespace

Key keyFromName(std::string_view name) {
    // Matches names, not labels: "keypad0" is found, "Num 0" is not. Row 0 is skipped because
    // Unknown is the answer for a failed search anyway.
    for (std::size_t i = 1; i < kTexts.size(); ++i) {
        if (equalsIgnoringCase(kTexts[i].name, name)) return static_cast<Key>(i);
    }
    if (equalsIgnoringCase(name, "Esc")) return Key::Escape;
    if (equalsIgnoringCase(name, "Return")) return Key::Enter;
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    return textOf(key).name;
}

bool isMouseKey(Key key) {
    // This test and the one for pad keys compare enum values, so each group must stay contiguous
    // in Key, with these keys at its ends.
    return key >= Key::MouseRight && key <= Key::WheelDown;
}

bool isPadKey(Key key) {
    return key >= Key::PadA && key <= Key::StickRight;
}

bool isKeyboardKey(Key key) {
    // Whatever belongs to neither of the other groups is a keyboard key, so a new mouse or pad key
    // placed outside its range would be taken for one.
    return key != Key::Unknown && key < Key::Count && !isMouseKey(key) && !isPadKey(key);
}

std::string keyLabel(Key key) {
    if (isKeyboardKey(key) && labeller()) {
        // An empty answer means the labeller has no label for this key, and the table's is used.
        std::string byLayout = labeller()(key);
        if (!byLayout.empty()) return byLayout;
    }
    return std::string(textOf(key).label);
}

namespace {

// One code point of UTF-8 text, or nothing when the text is not exactly one.
std::optional<char32_t> onlyCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three.
    // Four-byte sequences and stray continuation bytes get 0 and are refused.
    const std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (size == 0 || text.size() != size) return std::nullopt;
    // Keeps the lead's payload bits, then each continuation byte adds six more: C3 A0 gives 3,
    // then 3 << 6 | 0x20 = 0xE0, which is à.
    char32_t point = size == 1 ? lead : size == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 0x2) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    return point;
}

// Writes at most three bytes, so the point must be below 0x10000; keyLabelFromTyped() passes
// nothing above 0x45F.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Covers just the ranges that keyLabelFromTyped() lets through. ß and ÿ stay as they are, since
// their capitals lie outside Latin-1.
char32_t capital(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à to þ, but ÷
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;             // а to я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;             // ѐ to џ
    return c;
}

}  // namespace

std::string keyLabelFromTyped(std::string_view typed) {
    const std::optional<char32_t> point = onlyCodePoint(typed);
    if (!point) return {};
    const char32_t c = *point;
    // Leaves out the space, the no-break space and control characters, which would make a blank
    // label, and anything beyond ASCII, Latin-1 and this stretch of Cyrillic.
    const bool drawn = (c > 0x20 && c < 0x7F) || (c > 0xA0 && c <= 0xFF) || (c >= 0x400 && c <= 0x45F);
    if (!drawn) return {};
    std::string label;
    // For à the capital is 0xE0 - 0x20 = 0xC0, written as C3 80.
    appendUtf8(label, capital(c));
    return label;
}

void setKeyLabeller(KeyLabeller next) {
    // Null takes the labeller away, and keyLabel() then uses the table alone. The counter moves on
    // even if the same labeller is set again.
    labeller() = next;
    ++labellerChanges();
}

std::uint32_t keyLabellerChanges() {
    return labellerChanges();
}

}  // namespace platform
