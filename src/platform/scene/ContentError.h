#pragma once
#include <stdexcept>
#include <string>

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

    static std::string oneLine(const std::string& text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(text.size());
        for (char ch : text) {
            const auto byte = static_cast<unsigned char>(ch);
            if (ch == '\n')
                out += "\\n";
            else if (byte < 0x20 || byte == 0x7f)
                out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
            else
                out += ch;
        }
        return out;
    }

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

}  // namespace platform
