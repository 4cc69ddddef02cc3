#pragma once
// Glyph atlases of the interface fonts, regular and bold, baked at each whole pixel size in use and
// uploaded as single-channel textures.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/backend/gl/GlApi.h"

#include "platform/backend/gl/FontAtlas.h"
#include "platform/backend/gl/FontFile.h"

namespace platform {

class GlFontCache {
  public:
    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 160;  // larger text is drawn from this atlas, scaled

    GlFontCache() = default;
    ~GlFontCache();
    GlFontCache(const GlFontCache&) = delete;
    GlFontCache& operator=(const GlFontCache&) = delete;

    // Reads fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf under the content directory, else the same
    // files of the system's DejaVu fonts.
    bool init(const std::string& contentDir, std::string& error);

    struct Entry {
        FontAtlas atlas;
        GLuint texture = 0;
    };
    // Null when the size cannot be baked (a warning in the log, once).
    const Entry* get(float pixelSize, bool bold);

    static int bakedSize(float pixelSize);

  private:
    FontFile regular_;
    FontFile bold_;
    // by baked size, regular then bold: every label asks each frame, so the answer is one index away
    static constexpr std::size_t kSizes = kMaxSize + 1;
    std::array<std::unique_ptr<Entry>, 2 * kSizes> entries_;
};

}  // namespace platform
