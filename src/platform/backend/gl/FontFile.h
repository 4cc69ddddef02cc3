#pragma once
// A TrueType font read from a file, kept in memory for baking glyph atlases.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace platform {

class FontFile {
  public:
    FontFile();
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // A font file larger than this is refused unread.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // False with "<path>: <what is wrong>" when the file is missing, not a regular file, too large, no
    // font or a damaged one.
    bool load(const std::string& path, std::string& error);
    // The same for a font already in memory; `name` names it in the error.
    bool load(std::vector<unsigned char> bytes, const std::string& name, std::string& error);

    bool loaded() const { return !bytes_.empty(); }
    const unsigned char* data() const { return bytes_.data(); }
    const stbtt_fontinfo& info() const { return *info_; }
    const std::string& path() const { return path_; }

  private:
    std::vector<unsigned char> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    std::string path_;
};

}  // namespace platform
