/*
 * Bakes the two DejaVu fonts at several sizes and checks text widths, line metrics and glyph quads
 * by their relations, not by exact pixels. The fixture loads both font files before each test, and
 * the tests bake atlases from them.
 */
#include "platform/backend/gl/FontAtlas.h"

#include <gtest/gtest.h>

#include "platform/backend/gl/TextLayout.h"

namespace platform {
namespace {

class FontAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A failed assertion here keeps the test body from running with an unloaded font.
        ASSERT_TRUE(regular.load(SOULRUN_CONTENT_DIR "/fonts/DejaVuSans.ttf", error)) << error;
        ASSERT_TRUE(bold.load(SOULRUN_CONTENT_DIR "/fonts/DejaVuSans-Bold.ttf", error)) << error;
    }
    FontFile regular;
    FontFile bold;
};

TEST_F(FontAtlasTest, MeasuresScaleWithTheSizeAndBoldIsWider) {
    FontAtlas small, large, heavy;
    std::string error;
    ASSERT_TRUE(small.bake(regular, 16, error)) << error;
    ASSERT_TRUE(large.bake(regular, 48, error)) << error;
    ASSERT_TRUE(heavy.bake(bold, 48, error)) << error;
    const float w16 = TextLayout::measure("Soul run 1234", small);
    const float w48 = TextLayout::measure("Soul run 1234", large);
    EXPECT_GT(w16, 50.0f);
    // 48 / 16 = 3; the tolerance leaves room for rounding at the small size.
    EXPECT_NEAR(w48 / w16, 3.0f, 0.1f);
    EXPECT_GT(TextLayout::measure("Soul run 1234", heavy), w48);
    EXPECT_NEAR(large.lineHeight(), 48.0f * 1.16f, 2.0f);
    EXPECT_NEAR(large.ascent() + large.descent(), large.lineHeight(), 1.0f);
}

TEST_F(FontAtlasTest, GlyphQuadsSitOnTheBaselineInsideTheBitmap) {
    FontAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.bake(regular, 32, error)) << error;
    // Plain, descending, Cyrillic, accented and punctuation glyphs, so more than the ASCII range
    // must be baked.
    for (char32_t c : {U'H', U'g', U'\u0416', U'\u00e9', U'\u2026'}) {
        FontAtlas::Quad q;
        ASSERT_TRUE(atlas.quad(c, {100, 200}, q)) << static_cast<int>(c);
        EXPECT_GE(q.uv.x, 0.0f);
        EXPECT_LE(q.uv.z, 1.0f);
        EXPECT_LT(q.uv.x, q.uv.z);
        // y grows downwards, so a top edge above the baseline at 200 is a smaller number.
        EXPECT_LT(q.rect.y, 200.0f) << "the glyph rises above the baseline";
        EXPECT_NEAR(q.rect.x, 100.0f, 8.0f);
    }
    FontAtlas::Quad q;
    EXPECT_FALSE(atlas.quad(' ', {0, 0}, q)) << "a space has no pixels";
    EXPECT_FLOAT_EQ(atlas.advance(U'\U0001F600'), atlas.advance('?')) << "missing glyphs draw as '?'";
    EXPECT_LT(atlas.kerning('A', 'V'), 0.0f);
}

}  // namespace
}  // namespace platform
