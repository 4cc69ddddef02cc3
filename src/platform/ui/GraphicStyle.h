#pragma once
#include <cstdint>

namespace platform {

// How an image is cut by its fill amount, and where a text sits in its rectangle; the draw list carries
// them to the backend.
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace platform
