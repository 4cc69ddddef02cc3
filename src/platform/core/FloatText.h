#pragma once
// Floating-point numbers as text and back, in the C locale: the standard's to_chars and from_chars where
// the C++ library has them for floating point, else the C library's printf and strtod (the web build's
// libc++ has them for integers only).
#include <charconv>

namespace platform {

// The shortest text that reads back as the same number.
std::to_chars_result shortestText(char* first, char* last, double value);
std::to_chars_result shortestText(char* first, char* last, float value);
// `decimals` digits after the point.
std::to_chars_result fixedText(char* first, char* last, double value, int decimals);
// The whole of [first, last) must be the number, as from_chars reads it.
std::from_chars_result readFloat(const char* first, const char* last, float& value);

}  // namespace platform
