/*
 * Formats floating-point numbers into a caller's buffer and reads them back, reporting results the
 * way to_chars and from_chars do. When the library has those for floating point, each function
 * simply forwards to them. Otherwise snprintf writes into a local buffer that copyOut moves to the
 * caller, and strtof does the reading.
 */
#include "platform/core/FloatText.h"

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace platform {

#if defined(__cpp_lib_to_chars)

std::to_chars_result shortestText(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result shortestText(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result fixedText(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}
std::from_chars_result readFloat(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

// A negative length is how snprintf reports failure; it and a text too long for the range both
// give value_too_large with nothing written. No terminating zero is copied, so only the returned
// pointer marks the end.
std::to_chars_result copyOut(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

// The fewest significant digits whose text reads back as `value`.
template <class Number>
std::to_chars_result shortest(char* first, char* last, Number value, int maxDigits) {
    char text[64];
    int length = 0;
    // Tries one more digit each round until the text reads back equal: 0.25 first gives "0.2",
    // which differs, then "0.25", which stops the loop. NaN equals nothing, itself included, so it
    // needs its own way out.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Number>(std::strtod(text, nullptr)) == value || std::isnan(value)) break;
    }
    return copyOut(first, last, text, length);
}

}  // namespace

std::to_chars_result shortestText(char* first, char* last, double value) {
    // 17 significant digits are enough to tell any double from its neighbours, as 9 are for a
    // float.
    return shortest(first, last, value, 17);
}
std::to_chars_result shortestText(char* first, char* last, float value) {
    return shortest(first, last, value, 9);
}
std::to_chars_result fixedText(char* first, char* last, double value, int decimals) {
    char text[384];
    return copyOut(first, last, text, std::snprintf(text, sizeof text, "%.*f", decimals, value));
}

std::from_chars_result readFloat(const char* first, const char* last, float& value) {
    // from_chars takes no leading space or plus sign, nor hexadecimal without being asked
    if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    // strtof needs a terminated string, which the range need not be.
    const std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an older ERANGE would be mistaken
    // for its own.
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
    value = parsed;
    // The end found in the copy is carried over to the caller's range: "1.5abc" succeeds with the
    // pointer at first + 3.
    return {first + (end - text.c_str()), std::errc{}};
}

#endif

}  // namespace platform
