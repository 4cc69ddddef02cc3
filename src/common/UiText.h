#pragma once
#include <charconv>

#include "platform/ui/Text.h"

// Writes a whole number into a text widget without building a new string, so a counter shown every frame
// allocates nothing. A missing widget is skipped.
inline void showNumber(platform::Text* text, long long value) {
    if (!text) return;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text->text.assign(digits, end);
}
