#pragma once
#include <stdexcept>
#include <string>

#include "platform/core/ShortText.h"

namespace platform {

// Bad content found while loading: one line naming the file, the JSON pointer and what is wrong. A name
// quoted from a damaged file may hold a line break or another control character: the line shows it escaped.
class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& pointer, const std::string& problem)
        : std::runtime_error(oneLine(file + (pointer.empty() ? "" : ": " + pointer) + ": " + problem)),
          file_(file),
          pointer_(pointer),
          problem_(problem) {}
    explicit ContentError(const std::string& line) : std::runtime_error(oneLine(line)), problem_(line) {}

    static std::string oneLine(const std::string& text) { return oneLineText(text); }

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

}  // namespace platform
