/*
 * Loads intact, damaged, sparse and non-font files and checks that FontFile either accepts them or
 * refuses them with a one-line error that starts with the file's name. Damage is done to an
 * in-memory copy of the game's font, whose tables a small reader and writer locates by tag. Most
 * tests go on to bake an atlas, since a refused font must not bake and an accepted one must.
 */
#include "platform/backend/gl/FontFile.h"

#include <gtest/gtest.h>

#include <stb_truetype.h>
#include <cstdint>
#include <functional>

#include "platform/backend/gl/FontAtlas.h"
#include "platform/storage/FileStore.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

// The game's font, with the few reads a test needs to damage one field of it.
struct Font {
    Bytes bytes;

    // TrueType numbers are big-endian, the reverse of the machine order on common platforms, so
    // they are put together byte by byte.
    unsigned u16(std::size_t at) const { return (bytes[at] << 8) | bytes[at + 1]; }
    std::uint32_t u32(std::size_t at) const { return (u16(at) << 16) | u16(at + 2); }
    void put16(std::size_t at, unsigned v) {
        bytes[at] = static_cast<unsigned char>(v >> 8);
        bytes[at + 1] = static_cast<unsigned char>(v);
    }
    void put32(std::size_t at, std::uint32_t v) {
        put16(at, v >> 16);
        put16(at + 2, v & 0xffff);
    }
    // The directory entry of a table, and the table itself.
    std::size_t entry(const char* tag) const {
        // A 12-byte header, with the table count at 4, precedes 16-byte entries that begin with a
        // four-letter tag. The third entry is at 12 + 16 * 2 = 44.
        for (unsigned i = 0; i < u16(4); ++i)
            if (std::equal(tag, tag + 4, bytes.begin() + 12 + 16 * i)) return 12 + 16 * i;
        throw std::runtime_error(std::string("no table ") + tag);
    }
    // An entry holds tag, checksum, offset and length of 4 bytes each, so the table's offset is at
    // 8.
    std::size_t table(const char* tag) const { return u32(entry(tag) + 8); }
    unsigned glyphCount() const { return u16(table("maxp") + 4); }
    // Where a glyph's outline starts (the font's locations are long ones or short ones).
    std::size_t glyph(unsigned index) const {
        // Short locations are stored halved: a stored 50 means byte 100 of the glyf table, hence
        // the factor 2 below.
        const bool longLocations = u16(table("head") + 50) == 1;
        const std::size_t at =
            longLocations ? u32(table("loca") + 4 * index) : 2 * u16(table("loca") + 2 * index);
        return table("glyf") + at;
    }
    unsigned firstComposite() const {
        // Equal neighbouring locations mean a glyph without an outline, which has no header to
        // read. A composite stores a negative contour count, so its top bit is set.
        for (unsigned g = 0; g < glyphCount(); ++g)
            if (glyph(g + 1) > glyph(g) && (u16(glyph(g)) & 0x8000)) return g;
        throw std::runtime_error("no composite glyph");
    }
    // The rasteriser takes the last Unicode map; a map listed as a Macintosh one is passed over.
    void hideCharacterMapsOfFormat(unsigned format) {
        const std::size_t cmap = table("cmap");
        // Map records are 8 bytes from offset 4: platform, encoding, then a 32-bit offset from the
        // start of cmap. Writing platform 1 changes the label and leaves the map itself alone.
        for (unsigned i = 0; i < u16(cmap + 2); ++i)
            if (u16(cmap + u32(cmap + 4 + 8 * i + 4)) == format) put16(cmap + 4 + 8 * i, 1);
    }
    std::vector<std::size_t> characterMaps() const {
        std::vector<std::size_t> maps;
        const std::size_t cmap = table("cmap");
        // Two records may point to one map, which then appears twice, so an edit made through this
        // list should give the same result when repeated.
        for (unsigned i = 0; i < u16(cmap + 2); ++i) maps.push_back(cmap + u32(cmap + 4 + 8 * i + 4));
        return maps;
    }
};

Font gameFont() {
    auto bytes = storage::readFile(SOULRUN_CONTENT_DIR "/fonts/DejaVuSans.ttf");
    if (!bytes) throw std::runtime_error("cannot read the game's font");
    return {Bytes(bytes->begin(), bytes->end())};
}

unsigned glyphOf(char32_t c) {
    FontFile font;
    std::string error;
    if (!font.load(SOULRUN_CONTENT_DIR "/fonts/DejaVuSans.ttf", error)) throw std::runtime_error(error);
    // Looked up in the intact font, since glyph numbers are the font's own and do not follow
    // character codes.
    return static_cast<unsigned>(stbtt_FindGlyphIndex(&font.info(), static_cast<int>(c)));
}

TEST(FontFileTest, DamagedFontsAreRefusedWithOneLineNamingTheFile) {
    const unsigned letterA = glyphOf('A');
    const struct Case {
        const char* damage;
        std::function<void(Font&)> apply;
    } cases[] = {
        {"the glyph count's table placed past the end",
         [](Font& f) { f.put32(f.entry("maxp") + 8, 0xFFFFFF00u); }},
        {"more glyphs than locations", [](Font& f) { f.put16(f.table("maxp") + 4, 0xFFFF); }},
        {"units per em 0", [](Font& f) { f.put16(f.table("head") + 18, 0); }},
        {"a glyph box upside down",
         [&](Font& f) {
             // A glyph header is the contour count, then xMin, yMin, xMax and yMax at 2, 4, 6 and
             // 8. Swapping 2 with 6 puts the left edge right of the right one.
             const std::size_t g = f.glyph(letterA);
             const unsigned xMin = f.u16(g + 2);
             f.put16(g + 2, f.u16(g + 6));
             f.put16(g + 6, xMin);
         }},
        {"a glyph's instructions longer than the glyph",
         [&](Font& f) {
             const std::size_t g = f.glyph(letterA);
             // The instruction length follows the 10-byte header and one 2-byte end point per
             // contour: with two contours it is at 14. This holds for a simple glyph only.
             f.put16(g + 10 + 2 * f.u16(g), 0xFFFF);
         }},
        {"glyph locations out of order", [](Font& f) { f.put16(f.table("loca") + 2 * 5, 0xFFFF); }},
        {"a composite glyph made of itself",
         [](Font& f) {
             const unsigned g = f.firstComposite();
             // The first component follows the 10-byte header: flags at 10, glyph number at 12.
             // Pointing it at its own glyph makes a loop.
             f.put16(f.glyph(g) + 12, g);
         }},
        {"a component placed by matching points",
         [](Font& f) {
             const std::size_t g = f.glyph(f.firstComposite());
             // Bit 1 says that the component's arguments are x and y offsets; cleared, they are
             // point numbers to match.
             f.put16(g + 10, f.u16(g + 10) & ~2u);
         }},
        {"character maps of format 2",
         [](Font& f) {
             for (std::size_t map : f.characterMaps()) f.put16(map, 2);
         }},
        {"character map search numbers that do not fit",
         [](Font& f) {
             // With the format 12 maps hidden, the damaged format 4 map is one that the rasteriser
             // would use.
             f.hideCharacterMapsOfFormat(12);
             for (std::size_t map : f.characterMaps())
                 if (f.u16(map) == 4) f.put16(map + 8, 0xFFFE);
         }},
        {"more character groups than the map holds",
         [](Font& f) {
             // The group count of a format 12 map is at 12, after format, reserved, length and
             // language.
             for (std::size_t map : f.characterMaps())
                 if (f.u16(map) == 12) f.put32(map + 12, 0x0FFFFFFFu);
         }},
        {"more kerning pairs than the table holds", [](Font& f) { f.put16(f.table("kern") + 10, 0xFFFF); }},
        {"PostScript outlines", [](Font& f) { f.put32(0, 0x4F54544Fu); }},
        {"cut in half", [](Font& f) { f.bytes.resize(f.bytes.size() / 2); }},
        {"cut after the directory", [](Font& f) { f.bytes.resize(12 + 16 * f.u16(4)); }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, because load takes the bytes by move and damage must not add
        // up.
        Font font = gameFont();
        c.apply(font);
        FontFile file;
        std::string error;
        EXPECT_FALSE(file.load(std::move(font.bytes), "damaged.ttf", error)) << c.damage;
        // rfind from position 0 matches at the start or not at all, so this is a test for the
        // prefix.
        EXPECT_EQ(error.rfind("damaged.ttf: not a usable TrueType font", 0), 0u) << c.damage << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        FontAtlas atlas;
        // A refused file must also leave the font unusable for baking, not half loaded.
        EXPECT_FALSE(atlas.bake(file, 20, error)) << c.damage;
    }
}

TEST(FontFileTest, TheGameFontsPassTheChecksAndBakeAtEverySizeTheGameUses) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        FontFile font;
        std::string error;
        ASSERT_TRUE(font.load(std::string(SOULRUN_CONTENT_DIR "/fonts/") + name, error)) << error;
        for (float size : {6.0f, 24.0f, 160.0f}) {
            FontAtlas atlas;
            EXPECT_TRUE(atlas.bake(font, size, error)) << name << " " << size << ": " << error;
        }
    }
}

// Fonts with a few glyphs and each kind of character map: what they lack draws as their missing glyph.
// The packer filled a lacking letter of a later range from an earlier range's index, past its end.
TEST(FontFileTest, FontsLackingMostLettersBakeWithEveryKindOfCharacterMap) {
    for (const char* name : {"format0.ttf", "format4.ttf", "format6.ttf", "format12.ttf"}) {
        FontFile font;
        std::string error;
        ASSERT_TRUE(font.load(std::string(SOULRUN_FIXTURES_DIR "/fonts/") + name, error)) << error;
        FontAtlas atlas;
        ASSERT_TRUE(atlas.bake(font, 24, error)) << name << ": " << error;
        EXPECT_GT(atlas.advance('A'), atlas.advance(' ')) << name;
        // Two letters that the font lacks are both drawn as the missing glyph, so they advance
        // equally.
        EXPECT_FLOAT_EQ(atlas.advance(U'\u0436'), atlas.advance(U'\u044f')) << name << ": both lacking";
        FontAtlas::Quad quad;
        EXPECT_TRUE(atlas.quad('A', {0, 40}, quad)) << name;
        EXPECT_TRUE(atlas.quad(U'\ufffd', {0, 40}, quad)) << name << ": the missing glyph's box";
    }
}

TEST(FontFileTest, SizesBeyondWhatTheAtlasBakesAreRefused) {
    FontFile font;
    std::string error;
    ASSERT_TRUE(font.load(SOULRUN_CONTENT_DIR "/fonts/DejaVuSans.ttf", error)) << error;
    // NaN fails every ordered comparison, so a check that only looks for sizes too small or too
    // large would let it through.
    for (float size : {0.0f, -3.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
        FontAtlas atlas;
        EXPECT_FALSE(atlas.bake(font, size, error)) << size;
        EXPECT_NE(error.find("DejaVuSans.ttf: cannot bake glyphs"), std::string::npos) << error;
    }
}

TEST(FontFileTest, MissingUnreadableAndNonFontFilesAreOneLineErrors) {
    TempDir dir;
    std::vector<test::HostileFile> files = test::hostileFiles(dir.path(), "font.ttf", FontFile::kMaxBytes);
    // These two join the generated files: a path where nothing exists, and readable content that
    // is no font.
    files.push_back({"a missing file", dir / "missing.ttf"});
    files.push_back({"a text file", SOULRUN_CONTENT_DIR "/fonts/LICENSE-DejaVu.txt"});
    for (const test::HostileFile& f : files) {
        FontFile font;
        std::string error;
        EXPECT_FALSE(font.load(f.path.string(), error)) << f.what;
        EXPECT_EQ(error.rfind(f.path.string() + ": ", 0), 0u) << f.what << ": " << error;
        // The search starts at 1 to pass over the path at the front; a second hit would mean the
        // path was prefixed twice.
        EXPECT_EQ(error.find(f.path.string(), 1), std::string::npos) << "the path once: " << error;
        FontAtlas atlas;
        EXPECT_FALSE(atlas.bake(font, 20, error));
    }
}

}  // namespace
}  // namespace platform
