#include "platform/core/Key.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

struct KeyText {
    std::string_view name;   // in files and on the command line
    std::string_view label;  // for the player
};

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
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const KeyText& textOf(Key key) {
    const auto index = static_cast<std::size_t>(key);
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
    return key >= Key::MouseRight && key <= Key::WheelDown;
}

bool isPadKey(Key key) {
    return key >= Key::PadA && key <= Key::StickRight;
}

bool isKeyboardKey(Key key) {
    return key != Key::Unknown && key < Key::Count && !isMouseKey(key) && !isPadKey(key);
}

std::string keyLabel(Key key) {
    if (isKeyboardKey(key) && labeller()) {
        std::string byLayout = labeller()(key);
        if (!byLayout.empty()) return byLayout;
    }
    return std::string(textOf(key).label);
}

void setKeyLabeller(KeyLabeller next) {
    labeller() = next;
    ++labellerChanges();
}

std::uint32_t keyLabellerChanges() {
    return labellerChanges();
}

}  // namespace platform
