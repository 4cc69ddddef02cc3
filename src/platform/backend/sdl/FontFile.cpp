#include "platform/backend/sdl/FontFile.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace platform {

FontFile::FontFile() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontFile::~FontFile() = default;

bool FontFile::load(const std::string& path, std::string& error) {
    bytes_.clear();
    path_ = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the font file";
        return false;
    }
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stbtt keeps a pointer into the bytes, so they are read in place and kept.
    const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info_.get(), bytes_.data(), offset)) {
        bytes_.clear();
        error = path + ": not a TrueType font";
        return false;
    }
    return true;
}

}  // namespace platform
