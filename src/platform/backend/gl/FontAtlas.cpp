/*
 * Packs a fixed set of characters from a font into one square bitmap and answers where each glyph
 * lies and how it is placed. bake() checks the font, then packs the ranges into ever larger
 * bitmaps until they fit, and stores glyphs in the order of the range table. find() walks that
 * same table to turn a character into an index, and advance() and quad() build on it. Kerning is
 * read from the font once, into a square table, so that lookups while laying out text need no font
 * access.
 */
#include "platform/backend/gl/FontAtlas.h"

#include <cmath>
#include <string>

#include <stb_truetype.h>

namespace platform {

namespace {

// Both ends belong to the range, hence the + 1 wherever its length is worked out.
struct Range {
    char32_t first;
    char32_t last;
};

// The order here fixes the glyph indices. The lengths are 95, 96, 96, 24 and 1, 312 in all, so the
// ranges start at 0, 95, 191, 287 and 311.
constexpr std::array<Range, 5> kRanges{{
    {0x20, 0x7E},      // ASCII
    {0xA0, 0xFF},      // Latin-1
    {0x400, 0x45F},    // Cyrillic
    {0x2010, 0x2027},  // dashes, quotes, bullet, ellipsis
    {0xFFFD, 0xFFFD},  // the replacement character of malformed text
}};

std::size_t totalChars() {
    std::size_t n = 0;
    for (const Range& r : kRanges) n += r.last - r.first + 1;
    return n;
}

// Every glyph the atlas bakes must be one the font has, and no larger than a few letters: a damaged box
// would ask the packer for a rectangle larger than any bitmap.
std::string glyphProblem(const FontFile& font, float scale, float pixelSize) {
    const float largest = 4.0f * pixelSize + 2.0f;
    for (const Range& r : kRanges) {
        for (char32_t c = r.first; c <= r.last; ++c) {
            // A character the font lacks gives glyph 0, the font's own missing-glyph shape, which
            // passes this test.
            const int glyph = stbtt_FindGlyphIndex(&font.info(), static_cast<int>(c));
            if (glyph < 0 || glyph >= font.info().numGlyphs)
                return "the character map points past the glyphs";
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&font.info(), glyph, scale, scale, &x0, &y0, &x1, &y1);
            if (static_cast<float>(x1 - x0) > largest || static_cast<float>(y1 - y0) > largest)
                return "glyph " + std::to_string(glyph) + " is larger than four em";
        }
    }
    return {};
}

}  // namespace

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;
FontAtlas& FontAtlas::operator=(FontAtlas&&) noexcept = default;

bool FontAtlas::bake(const FontFile& font, float pixelSize, std::string& error) {
    if (!font.loaded()) {
        error = font.path() + ": font not loaded";
        return false;
    }
    // Written as a negated range so that a NaN size is refused too.
    if (!(pixelSize >= 1.0f && pixelSize <= kMaxPixelSize)) {
        error = font.path() + ": cannot bake glyphs at " + std::to_string(pixelSize) + " px";
        return false;
    }
    // Only the address is kept, so the font must stay where it is for as long as font_ is used.
    font_ = &font;
    pixelSize_ = pixelSize;
    scale_ = stbtt_ScaleForMappingEmToPixels(&font.info(), pixelSize);
    if (std::string problem = glyphProblem(font, scale_, pixelSize); !problem.empty()) {
        error = font.path() + ": not a usable TrueType font: " + problem;
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info(), &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    // Fonts give the descent as a negative number below the baseline; the sign is turned to make
    // it a positive distance. With 800, -200 and a gap of 100 at a scale of 0.02, the line height
    // is 22.
    descent_ = -static_cast<float>(descent) * scale_;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;

    std::vector<stbtt_packedchar> packed(totalChars());
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    std::size_t offset = 0;
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
        // STBTT_POINT_SIZE makes the packer size glyphs by the em, as scale_ does; a plain number
        // would mean ascent to descent and disagree with the metrics above.
        ranges[i].font_size = STBTT_POINT_SIZE(pixelSize);
        ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        ranges[i].num_chars = static_cast<int>(kRanges[i].last - kRanges[i].first + 1);
        ranges[i].chardata_for_range = packed.data() + offset;
        offset += static_cast<std::size_t>(ranges[i].num_chars);
    }

    // Start from a bitmap that fits the size and double it until every glyph packs.
    int side = 256;
    while (side * side < static_cast<int>(pixelSize * pixelSize) * 300 && side < 4096) side *= 2;
    // At 32 px the estimate is 1024 * 300 = 307200 pixels: 512 squared is too small, so the first
    // try is 1024. A failed try at 4096 ends the loop and leads to the error below.
    for (; side <= 4096; side *= 2) {
        bitmapSize_ = {side, side};
        // Each try starts from a cleared bitmap, so nothing of a smaller try that failed is left
        // in it.
        bitmap_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        // The padding of one pixel keeps neighbouring glyphs apart in the bitmap.
        if (!stbtt_PackBegin(&pack, bitmap_.data(), side, side, 0, 1, nullptr)) break;
        // One range at a time: stbtt_PackFontRanges fills a character the font lacks from the lacking
        // character of an earlier range at that one's index, reading past the end of a shorter range.
        bool ok = true;
        for (stbtt_pack_range& range : ranges)
            ok = ok && stbtt_PackFontRanges(&pack, font.data(), 0, &range, 1);
        stbtt_PackEnd(&pack);
        if (ok) {
            glyphs_.clear();
            for (const stbtt_packedchar& p : packed) {
                glyphs_.push_back({static_cast<float>(p.x0), static_cast<float>(p.y0),
                                   static_cast<float>(p.x1), static_cast<float>(p.y1), p.xoff, p.yoff,
                                   p.xadvance});
            }
            kerning_.assign(kKernSpan * kKernSpan, 0.0f);
            for (char32_t a = kKernFirst; a <= kKernLast; ++a) {
                for (char32_t b = kKernFirst; b <= kKernLast; ++b) {
                    const int k =
                        stbtt_GetCodepointKernAdvance(&font.info(), static_cast<int>(a), static_cast<int>(b));
                    // The left character picks the row and the right one the column; kerning()
                    // must index the same way.
                    kerning_[(a - kKernFirst) * kKernSpan + (b - kKernFirst)] =
                        static_cast<float>(k) * scale_;
                }
            }
            return true;
        }
    }
    error = font.path() + ": cannot bake glyphs at " + std::to_string(pixelSize) + " px";
    bitmap_.clear();
    return false;
}

const FontAtlas::Glyph* FontAtlas::find(char32_t codepoint) const {
    if (glyphs_.empty()) return nullptr;
    std::size_t offset = 0;
    for (const Range& r : kRanges) {
        // U+0416 lies 22 past the start of the Cyrillic range, so its glyph is 191 + 22 = 213.
        if (codepoint >= r.first && codepoint <= r.last) return &glyphs_[offset + (codepoint - r.first)];
        offset += r.last - r.first + 1;
    }
    // An uncovered character is shown as a question mark; the test for '?' itself keeps the call
    // from repeating without end.
    return codepoint == '?' ? nullptr : find('?');
}

float FontAtlas::advance(char32_t codepoint) const {
    const Glyph* c = find(codepoint);
    return c ? c->xadvance : 0.0f;
}

float FontAtlas::kerning(char32_t left, char32_t right) const {
    // The bounds are tested before the subtraction below, which would wrap around for a character
    // under kKernFirst.
    if (left < kKernFirst || left > kKernLast || right < kKernFirst || right > kKernLast || kerning_.empty())
        return 0.0f;
    return kerning_[(left - kKernFirst) * kKernSpan + (right - kKernFirst)];
}

bool FontAtlas::quad(char32_t codepoint, glm::vec2 pen, Quad& out) const {
    const Glyph* c = find(codepoint);
    // A glyph without ink, such as a space, has no quad and leaves out untouched; the caller still
    // has to move the pen by advance().
    if (!c || c->x1 <= c->x0 || c->y1 <= c->y0) return false;
    // The corner is rounded to whole pixels so that the glyph's texels fall on screen pixels: a
    // pen at 10.4 with an offset of 1.3 gives 12.
    const float x0 = std::round(pen.x + c->xoff);
    const float y0 = std::round(pen.y + c->yoff);
    const float w = c->x1 - c->x0;
    const float h = c->y1 - c->y0;
    const auto bw = static_cast<float>(bitmapSize_.x);
    const auto bh = static_cast<float>(bitmapSize_.y);
    out.rect = glm::vec4(x0, y0, w, h);
    // Texture coordinates are shares of the bitmap's side: a left edge at 64 in a bitmap 256 wide
    // gives 0.25.
    out.uv = glm::vec4(c->x0 / bw, c->y0 / bh, c->x1 / bw, c->y1 / bh);
    return true;
}

}  // namespace platform
