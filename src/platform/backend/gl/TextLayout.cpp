/*
 * Turns UTF-8 text into placed glyphs in three steps that share the object's buffers: decoding
 * fills codepoints_, breaking cuts these into the index ranges of spans_, and placing fills
 * glyphs_ and lines_ from the spans. Each step reads what the one before it left, so their order
 * is fixed. The search for a fitting scale decodes once and repeats only the breaking, which
 * leaves glyphs_ and lines_ untouched.
 */
#include "platform/backend/gl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes become U+FFFD one byte at a time.
char32_t nextCodepoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    // A sequence cut off by the end of the string uses up what is left and gives one U+FFFD, so
    // the loop below cannot read past the end.
    if (i + static_cast<std::size_t>(extra) > s.size()) {
        i = s.size();
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The byte that breaks the sequence is not consumed and is decoded next on its own: C3 41
        // gives U+FFFD, then 'A'.
        if ((c & 0xC0) != 0x80) return kReplacement;
        // Six bits a byte: C3 A9 starts with 3 and becomes 3 * 64 + 41 = 233, U+00E9.
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    return cp;
}

// Depends on the enumerators' order, three to a row: value 5 is column 2 (right) of row 1
// (middle).
int column(TextAlign a) {
    return static_cast<int>(a) % 3;
}
int row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

void TextLayout::layout(std::string_view text, const TextMetrics& metrics, glm::vec4 rect, TextAlign align) {
    decode(text);
    // Without a positive width there is no limit, and lines break at '\n' only.
    breakLines(metrics, rect.z > 0.0f ? rect.z : std::numeric_limits<float>::infinity());
    place(metrics, rect, align);
}

// Works on the codepoints_ of the last decode() and overwrites spans_.
bool TextLayout::fitsAt(const TextMetrics& metrics, glm::vec4 rect) {
    // half a pixel of slack: the rect's sides come from scaled reference pixels
    constexpr float kSlack = 0.5f;
    breakLines(metrics, rect.z > 0.0f ? rect.z : std::numeric_limits<float>::infinity());
    if (metrics.lineHeight() * static_cast<float>(spans_.size()) > rect.w + kSlack) return false;
    for (const Span& s : spans_)
        if (s.width > rect.z + kSlack) return false;
    return true;
}

float TextLayout::fittingScale(std::string_view text, const TextMetrics& metrics, glm::vec4 rect,
                               float minScale) {
    decode(text);
    if (fitsAt(metrics, rect)) return 1.0f;
    if (minScale >= 1.0f || !fitsAt(ScaledMetrics(metrics, minScale), rect)) return std::min(minScale, 1.0f);
    // `fits` has been seen to fit and `tooLarge` has not, so the lower end is the answer. From
    // 0.5, five halvings leave a gap of 0.5 / 32, about 0.016.
    float fits = minScale, tooLarge = 1.0f;
    // a twentieth of the range is finer than a pixel of any interface text
    for (int i = 0; i < 5; ++i) {
        const float middle = 0.5f * (fits + tooLarge);
        (fitsAt(ScaledMetrics(metrics, middle), rect) ? fits : tooLarge) = middle;
    }
    return fits;
}

float TextLayout::measure(std::string_view text, const TextMetrics& metrics) {
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodepoint(text, i);
        if (previous) width += metrics.kerning(previous, c);
        width += metrics.advance(c);
        previous = c;
    }
    return width;
}

void TextLayout::decode(std::string_view text) {
    codepoints_.clear();
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodepoint(text, i);
        // Without '\r', a "\r\n" pair breaks like a lone '\n'.
        if (c != '\r') codepoints_.push_back(c);
    }
}

float TextLayout::widthOf(std::size_t begin, std::size_t end, const TextMetrics& metrics) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) width += metrics.kerning(codepoints_[i - 1], codepoints_[i]);
        width += metrics.advance(codepoints_[i]);
    }
    return width;
}

// Greedy breaking: a line that would overflow breaks at its last space (which is dropped), or before
// the overflowing character when a single word is wider than the rect.
void TextLayout::breakLines(const TextMetrics& metrics, float maxWidth) {
    spans_.clear();
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t start = 0;
    std::size_t lastSpace = kNone;
    float width = 0.0f;
    float widthBeforeSpace = 0.0f;
    for (std::size_t i = 0; i < codepoints_.size(); ++i) {
        const char32_t c = codepoints_[i];
        if (c == '\n') {
            spans_.push_back({start, i, width});
            start = i + 1;
            width = 0.0f;
            lastSpace = kNone;
            continue;
        }
        float add = metrics.advance(c) + (i > start ? metrics.kerning(codepoints_[i - 1], c) : 0.0f);
        // Spaces never force a break, and i > start keeps at least one character on a line,
        // however narrow the rect.
        if (c != ' ' && i > start && width + add > maxWidth) {
            if (lastSpace != kNone) {
                spans_.push_back({start, lastSpace, widthBeforeSpace});
                start = lastSpace + 1;
                // The unfinished word moves down whole. With advances of 10 and a limit of 45, "ab
                // cd" overflows at 'd': the first line ends before the space with width 20, and
                // the next starts at 'c' with width 10.
                width = widthOf(start, i, metrics);
            } else {
                spans_.push_back({start, i, width});
                start = i;
                width = 0.0f;
            }
            lastSpace = kNone;
            add = metrics.advance(c) + (i > start ? metrics.kerning(codepoints_[i - 1], c) : 0.0f);
        }
        if (c == ' ') {
            lastSpace = i;
            widthBeforeSpace = width;
        }
        width += add;
    }
    // Closes the last line; empty text still gets one empty span.
    spans_.push_back({start, codepoints_.size(), width});
}

void TextLayout::place(const TextMetrics& metrics, glm::vec4 rect, TextAlign align) {
    glyphs_.clear();
    lines_.clear();
    const float lineHeight = metrics.lineHeight();
    const float blockHeight = lineHeight * static_cast<float>(spans_.size());
    float top = rect.y;
    // A block taller than the rect sticks out evenly: 60 in 40 starts 10 above it.
    if (row(align) == 1) top += (rect.w - blockHeight) * 0.5f;
    if (row(align) == 2) top += rect.w - blockHeight;

    for (std::size_t l = 0; l < spans_.size(); ++l) {
        const Span& s = spans_[l];
        float x = rect.x;
        if (column(align) == 1) x += (rect.z - s.width) * 0.5f;
        if (column(align) == 2) x += rect.z - s.width;
        // Whole pixels keep the glyph bitmaps sharp.
        const glm::vec2 origin{std::round(x),
                               std::round(top + lineHeight * static_cast<float>(l) + metrics.ascent())};
        Line line{glyphs_.size(), 0, s.width, origin};
        float pen = origin.x;
        for (std::size_t i = s.begin; i < s.end; ++i) {
            const char32_t c = codepoints_[i];
            if (i > s.begin) pen += metrics.kerning(codepoints_[i - 1], c);
            if (c != ' ') glyphs_.push_back({c, {pen, origin.y}});
            pen += metrics.advance(c);
        }
        line.glyphCount = glyphs_.size() - line.firstGlyph;
        lines_.push_back(line);
    }
}

}  // namespace platform
