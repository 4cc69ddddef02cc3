#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The keys the game reads: the debug keys, the keyboard alternatives to touch and the menus, in groups
// a line each; then the mouse's buttons past the first (the first is the pointer) and a game controller's
// buttons and stick, which the game's controls can be bound to like keys.
// clang-format off
enum class Key : std::uint8_t {
    Unknown, Up, Down, Left, Right, W, A, S, D, G, Space, Escape, Enter, Backspace,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    B, C, E, F, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z, Tab, Shift,
    Ctrl, Alt, Comma, Period, Slash, Semicolon, Apostrophe, LeftBracket, RightBracket, Minus, Equals,
    Backslash, Grave, Insert, Delete, Home, End, PageUp, PageDown,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    MouseRight, MouseMiddle, MouseBack, MouseForward, WheelUp, WheelDown,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick, PadLB, PadRB,
    PadUp, PadDown, PadLeft, PadRight, PadLT, PadRT, StickUp, StickDown, StickLeft, StickRight,
    Count
};
// clang-format on

// "G", "Space", "Escape", "Up", "1", "PadA", "WheelUp"; Key::Unknown for a name that is no key.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

bool isMouseKey(Key key);
bool isPadKey(Key key);
// A key of the keyboard (not the mouse, not a controller, not Unknown).
bool isKeyboardKey(Key key);

// What a player reads for a key: "W", "Space", "Right button", "D-pad up", "LB". A keyboard key is named
// by the key the player's layout puts at its place, when the backend can tell (keys are kept by their
// place, named as on a US keyboard).
std::string keyLabel(Key key);
// A layout's name for a key from what the key types there (UTF-8: "z", "ö", "ж"): that one character in
// capitals, when it is a letter, digit or mark the interface draws (ASCII, Latin-1, Cyrillic); empty for
// anything else (several characters, a space, a dead key's mark outside those), which keeps the US name.
std::string keyLabelFromTyped(std::string_view typed);
// The backend's way to name the key its layout puts at a place; it answers empty where it cannot tell.
using KeyLabeller = std::string (*)(Key position);
void setKeyLabeller(KeyLabeller labeller);
// Moves on each time the labeller is set: texts that name keys are written again.
std::uint32_t keyLabellerChanges();

}  // namespace platform
