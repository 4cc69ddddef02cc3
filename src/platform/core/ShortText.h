#pragma once
// Text echoed from a damaged file into an error line, cut so that the line stays readable: a 2 MB name
// becomes its first few dozen bytes and how long it was.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kEchoedBytes = 64;

// The text on one line as above when short; else its first kEchoedBytes (not cutting a UTF-8 letter in two),
// "…" and
// "(N bytes)".
std::string shortened(std::string_view text);

// The text with a line break as \n and another control character as \xHH, so that it stays on its line.
std::string oneLineText(std::string_view text);

// The text in double quotes, cut as above with the length after the closing quote: "abc…" (2097152 bytes).
std::string quotedShort(std::string_view text);

}  // namespace platform
