#pragma once
// A TrueType font read from a file, kept in memory for baking glyph atlases.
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

    // False with "<path>: <what is wrong>" when the file is missing or no font.
    bool load(const std::string& path, std::string& error);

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
