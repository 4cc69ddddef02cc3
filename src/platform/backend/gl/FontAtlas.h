#pragma once
// The glyphs of one font baked at one pixel size into a single-channel bitmap, with the measures
// that text layout needs. Latin, Latin-1 and Cyrillic letters and common punctuation are baked;
// any other character draws as '?'.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/gl/FontFile.h"
#include "platform/backend/gl/TextMetrics.h"

namespace platform {

class FontAtlas final : public TextMetrics {
  public:
    struct Quad {
        glm::vec4 rect;  // screen x, y, width, height
        glm::vec4 uv;    // u0, v0, u1, v1
    };

    FontAtlas();
    ~FontAtlas() override;
    FontAtlas(FontAtlas&&) noexcept;
    FontAtlas& operator=(FontAtlas&&) noexcept;

    // Larger text is drawn from a smaller atlas, scaled.
    static constexpr float kMaxPixelSize = 256.0f;

    // `font` must outlive the atlas. Pixel size is the em size, as interface font sizes are given.
    bool bake(const FontFile& font, float pixelSize, std::string& error);

    float pixelSize() const { return pixelSize_; }
    glm::ivec2 bitmapSize() const { return bitmapSize_; }
    const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }
    // Once the bitmap is uploaded only the measures are needed.
    void releaseBitmap() { std::vector<std::uint8_t>().swap(bitmap_); }

    // The glyph's quad for a pen position on the baseline; false for a glyph with no pixels (space).
    bool quad(char32_t codepoint, glm::vec2 pen, Quad& out) const;

    float advance(char32_t codepoint) const override;
    float kerning(char32_t left, char32_t right) const override;
    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineHeight() const override { return lineHeight_; }

  private:
    struct Glyph {
        float x0, y0, x1, y1;  // in the bitmap
        float xoff, yoff;      // from the pen to the bitmap's top left
        float xadvance;
    };

    const Glyph* find(char32_t codepoint) const;

    static constexpr char32_t kKernFirst = 32;
    static constexpr char32_t kKernLast = 126;
    static constexpr std::size_t kKernSpan = kKernLast - kKernFirst + 1;

    const FontFile* font_ = nullptr;
    float pixelSize_ = 0.0f;
    float scale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    glm::ivec2 bitmapSize_{0};
    std::vector<std::uint8_t> bitmap_;
    std::vector<Glyph> glyphs_;
    std::vector<float> kerning_;  // printable ASCII pairs, looked up every frame
};

}  // namespace platform
