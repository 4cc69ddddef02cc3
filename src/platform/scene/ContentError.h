#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Bad content found while loading: one line naming the file, the JSON pointer and what is wrong.
class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& pointer, const std::string& problem)
        : std::runtime_error(file + (pointer.empty() ? "" : ": " + pointer) + ": " + problem) {}
    explicit ContentError(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace platform
