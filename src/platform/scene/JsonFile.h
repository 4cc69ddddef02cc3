#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// What one content or input file may ask of the loader. The game's own files stay far below each.
struct JsonLimits {
    std::size_t maxBytes = 8u << 20;
    int maxDepth = 64;               // arrays and objects inside one another
    std::size_t maxValues = 500000;  // every value, container or not
};

// Parses JSON text within `limits`. Any problem (bad syntax, a number beyond the range of a double, nesting
// too deep, too many values) is a ContentError naming `file`, the JSON pointer of the value being read
// and what is wrong.
nlohmann::json parseJson(std::string_view text, const std::string& file, const JsonLimits& limits = {});

// Reads a regular file of at most `limits.maxBytes` and parses it; a FIFO, a device or a directory is
// refused unread. Problems are ContentErrors as above.
nlohmann::json readJsonFile(const std::filesystem::path& file, const JsonLimits& limits = {});

// Throws a ContentError naming the first number of `document` that a float cannot hold, for readers that
// take every number as a float.
void requireFloatRange(const nlohmann::json& document, const std::string& file);

// One key of a JSON pointer: "~" and "/" escaped as pointers write them, control characters as \n or
// \xHH and a long key cut, so that an error line naming a key from a damaged file stays one short line.
std::string escapePointerToken(std::string_view token);

}  // namespace platform
