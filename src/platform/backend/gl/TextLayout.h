#pragma once
// Places the glyphs of a UTF-8 string inside an interface rect: lines break at '\n' and between words
// that would overflow the rect's width; each line is aligned within the rect, and the block of lines
// is placed at its top, middle or bottom. Needs only font measures, no GL.
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/gl/TextMetrics.h"
#include "platform/render/DrawList.h"

namespace platform {

class TextLayout {
  public:
    struct Glyph {
        char32_t codepoint;
        glm::vec2 pen;  // glyph origin: x at its left side bearing origin, y on the baseline
    };
    struct Line {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float width = 0.0f;
        glm::vec2 origin{0.0f};  // pen position of the line's start, baseline y
    };

    // Lays out `text` in `rect` (x, y, width, height; y downwards). Buffers are reused between calls.
    void layout(std::string_view text, const TextMetrics& metrics, glm::vec4 rect, TextAlign align);

    std::span<const Glyph> glyphs() const { return glyphs_; }
    std::span<const Line> lines() const { return lines_; }

    // The largest scale in [minScale, 1] of `metrics` at which `text` fits in `rect`: every line within the
    // rect's width and the block of lines within its height. minScale when not even that fits. The layout
    // is left as it was at the last scale tried.
    float fittingScale(std::string_view text, const TextMetrics& metrics, glm::vec4 rect, float minScale);

    // The width of one line of text without breaks.
    static float measure(std::string_view text, const TextMetrics& metrics);

  private:
    struct Span {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void decode(std::string_view text);
    void breakLines(const TextMetrics& metrics, float maxWidth);
    float widthOf(std::size_t begin, std::size_t end, const TextMetrics& metrics) const;
    void place(const TextMetrics& metrics, glm::vec4 rect, TextAlign align);
    bool fitsAt(const TextMetrics& metrics, glm::vec4 rect);

    std::vector<char32_t> codepoints_;
    std::vector<Span> spans_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
};

}  // namespace platform
