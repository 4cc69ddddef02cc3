#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The keys the game reads: the debug keys, the keyboard alternatives to touch and the menus, in groups
// a line each.
// clang-format off
enum class Key : std::uint8_t {
    Unknown, Up, Down, Left, Right, W, A, S, D, G, Space, Escape, Enter, Backspace,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    B, C, E, F, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z, Tab, Shift,
    Count
};
// clang-format on

// "G", "Space", "Escape", "Up", "1"; Key::Unknown for a name that is no key.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace platform
