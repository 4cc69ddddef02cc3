#pragma once
#include <glm/vec2.hpp>

namespace platform {

// The screen the game is laid out for, in pixels: the window's size unless the player asks for another,
// the screen of headless runs and the reference resolution that canvases scale from.
inline constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

}  // namespace platform
