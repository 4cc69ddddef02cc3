#include "platform/backend/gl/FontFile.h"

#include <stb_truetype.h>

#include "platform/backend/gl/TrueTypeCheck.h"
#include "platform/storage/FileStore.h"

namespace platform {

FontFile::FontFile() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontFile::~FontFile() = default;

bool FontFile::load(const std::string& path, std::string& error) {
    bytes_.clear();
    path_ = path;
    auto bytes = storage::readNamedFile(path, kMaxBytes, error);
    if (!bytes) {
        error = path + ": " + error;
        return false;
    }
    return load(std::vector<unsigned char>(bytes->begin(), bytes->end()), path, error);
}

bool FontFile::load(std::vector<unsigned char> bytes, const std::string& name, std::string& error) {
    bytes_.clear();
    path_ = name;
    // stbtt keeps a pointer into the bytes, so they are kept; it trusts every offset in them, so they are
    // checked first.
    if (std::string problem = trueTypeProblem(bytes); !problem.empty()) {
        error = name + ": not a usable TrueType font: " + problem;
        return false;
    }
    bytes_ = std::move(bytes);
    if (!stbtt_InitFont(info_.get(), bytes_.data(), 0)) {
        bytes_.clear();
        error = name + ": not a usable TrueType font";
        return false;
    }
    // Kerning comes from the 'kern' table, which the check covers; the positioning table's lookups are
    // not checked, so the rasteriser is not let to read them.
    info_->gpos = 0;
    return true;
}

}  // namespace platform
