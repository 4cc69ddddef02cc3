#include "platform/backend/gl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Every character 10 px wide and a space 5 px, "AV" kerned by -3; ascent 8, descent 2, lines 12 apart.
class FixedMetrics final : public TextMetrics {
  public:
    float advance(char32_t c) const override { return c == ' ' ? 5.0f : 10.0f; }
    // The pair is ordered: "AV" is drawn together, "VA" is not.
    float kerning(char32_t a, char32_t b) const override { return a == 'A' && b == 'V' ? -3.0f : 0.0f; }
    float ascent() const override { return 8.0f; }
    float descent() const override { return 2.0f; }
    float lineHeight() const override { return 12.0f; }
};

// Left, top, width and height, so the rect spans x 100 to 300 and y 50 to 110, with y growing
// downwards.
const glm::vec4 kRect{100.0f, 50.0f, 200.0f, 60.0f};

// "abc" is 30 px wide, so it starts at 100, at 100 + (200 - 30) / 2 = 185, or at 300 - 30 = 270.
// The origin lies on the baseline, 8 px below the line's top: 50 + 8 = 58, 50 + (60 - 12) / 2 + 8
// = 82, or 110 - 12 + 8 = 106.
TEST(TextLayoutTest, AlignmentPlacesTheLineInTheRect) {
    struct Case {
        TextAlign align;
        glm::vec2 origin;
    } cases[] = {
        {TextAlign::UpperLeft, {100, 58}},    {TextAlign::UpperCenter, {185, 58}},
        {TextAlign::UpperRight, {270, 58}},   {TextAlign::MiddleLeft, {100, 82}},
        {TextAlign::MiddleCenter, {185, 82}}, {TextAlign::MiddleRight, {270, 82}},
        {TextAlign::LowerLeft, {100, 106}},   {TextAlign::LowerCenter, {185, 106}},
        {TextAlign::LowerRight, {270, 106}},
    };
    FixedMetrics metrics;
    TextLayout layout;
    for (const auto& c : cases) {
        layout.layout("abc", metrics, kRect, c.align);
        ASSERT_EQ(layout.lines().size(), 1u);
        EXPECT_EQ(layout.lines()[0].origin, c.origin) << static_cast<int>(c.align);
        ASSERT_EQ(layout.glyphs().size(), 3u);
        EXPECT_EQ(layout.glyphs()[2].pen, c.origin + glm::vec2(20, 0));
    }
}

// In 55 px, "aa bb" takes 20 + 5 + 20 = 45 and "cc" would make it 70, so it wraps; the space at
// the break adds no width. At exactly 70 all three words fit. Spaces count towards width but yield
// no glyph. A word too long for the width is split between characters, and empty text still gives
// one line.
TEST(TextLayoutTest, LinesBreakAtNewlinesAndOverflowingWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<float> lineWidths;
        std::vector<std::size_t> glyphCounts;
    } cases[] = {
        {"ab\ncdef", 200, {20, 40}, {2, 4}},
        {"aa bb cc", 55, {45, 20}, {4, 2}},
        {"aa bb cc", 70, {70}, {6}},
        {"abcdefgh", 35, {30, 30, 20}, {3, 3, 2}},
        {"aa bb cc", 0, {70}, {6}},  // no width: one line, however long
        {"a\n\nb", 200, {10, 0, 10}, {1, 0, 1}},
        {"", 200, {0}, {0}},
    };
    FixedMetrics metrics;
    TextLayout layout;
    for (const auto& c : cases) {
        // The same layout is used for each case, so a call must clear the lines of the one before.
        layout.layout(c.text, metrics, {0, 0, c.width, 100}, TextAlign::UpperLeft);
        std::vector<float> widths;
        std::vector<std::size_t> counts;
        for (const auto& line : layout.lines()) {
            widths.push_back(line.width);
            counts.push_back(line.glyphCount);
        }
        EXPECT_EQ(widths, c.lineWidths) << '"' << c.text << "\" in " << c.width;
        EXPECT_EQ(counts, c.glyphCounts) << '"' << c.text << "\" in " << c.width;
    }
}

TEST(TextLayoutTest, CentredLinesAreEachCentredAndTheBlockToo) {
    FixedMetrics metrics;
    TextLayout layout;
    layout.layout("ab\ncdef", metrics, kRect, TextAlign::MiddleCenter);
    ASSERT_EQ(layout.lines().size(), 2u);
    // Two lines are 24 px tall: the block's top is 18 px into the 60 px rect.
    EXPECT_EQ(layout.lines()[0].origin, glm::vec2(190, 76));
    EXPECT_EQ(layout.lines()[1].origin, glm::vec2(180, 88));
}

TEST(TextLayoutTest, KerningAndUtf8) {
    FixedMetrics metrics;
    TextLayout layout;
    layout.layout("AV", metrics, {0, 0, 0, 0}, TextAlign::UpperLeft);
    ASSERT_EQ(layout.glyphs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.glyphs()[1].pen.x, 7.0f);
    EXPECT_FLOAT_EQ(layout.lines()[0].width, 17.0f);
    EXPECT_FLOAT_EQ(TextLayout::measure("AV", metrics), 17.0f);

    // Sequences of two, two, three and one byte, then 0xFF, which can't occur in UTF-8 and becomes
    // U+FFFD.
    layout.layout("\xc3\xa9\xd0\x96\xe2\x80\xa6!\xff", metrics, {0, 0, 0, 0}, TextAlign::UpperLeft);
    std::vector<char32_t> codepoints;
    for (const auto& g : layout.glyphs()) codepoints.push_back(g.codepoint);
    EXPECT_EQ(codepoints, (std::vector<char32_t>{0xE9, 0x416, 0x2026, '!', 0xFFFD}));

    // 0xE2 announces three bytes but only two are there; together they give one glyph, not one
    // each.
    layout.layout("\xe2\x80", metrics, {0, 0, 0, 0}, TextAlign::UpperLeft);
    ASSERT_EQ(layout.glyphs().size(), 1u) << "a cut-off sequence is one replacement character";
    EXPECT_EQ(layout.glyphs()[0].codepoint, 0xFFFDu);
}

}  // namespace
}  // namespace platform
