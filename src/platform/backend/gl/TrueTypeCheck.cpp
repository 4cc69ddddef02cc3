/*
 * Walks the bytes of a font and answers with the first fault found, or with an empty string. A
 * failed check throws Damaged from any depth and trueTypeProblem() catches it, so the checks pass
 * no results up. The order of the steps in run() matters: the directory fills tables_, checkHead()
 * stores the glyph count and the location format, and later steps read through these without
 * testing them again. Glyphs come last; their results are kept by index, so a component shared by
 * many glyphs is walked once.
 */
#include "platform/backend/gl/TrueTypeCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

namespace {

// A glyph drawn from more points than this is no letter the game shows; the bound keeps a font whose
// components repeat one another from costing the memory of millions of points.
constexpr std::size_t kMaxGlyphVertices = 1u << 14;
// Accented letters nest a component or two; deeper nesting only serves a loop.
constexpr int kMaxComponentDepth = 8;
// The range the TrueType format allows; 0 would scale every glyph to infinity.
constexpr unsigned kMinUnitsPerEm = 16;
constexpr unsigned kMaxUnitsPerEm = 16384;

struct Damaged {
    std::string why;
};

[[noreturn]] void damaged(std::string why) {
    throw Damaged{std::move(why)};
}

// Offsets count from the start of the file. readDirectory() stores a table only when it lies
// wholly inside, so end() never passes the font's size.
struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool present = false;
    std::size_t end() const { return offset + length; }
};

// A point box that always holds the origin: the rasteriser transforms the unused control point (0, 0)
// of a straight segment along with the real points.
struct Bounds {
    // Starting at zero, not at the first point, keeps the origin in: points (100, 50) and (200,
    // 80) give a box from (0, 0) to (200, 80).
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(int x, int y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// `visiting` is set while a glyph's own data is being walked, so meeting it again means a loop;
// `checked` says that the other results are final.
struct GlyphFacts {
    bool checked = false;
    bool visiting = false;
    std::size_t vertices = 0;
    Bounds bounds;
};

// Serves one font and one run(): a second run would find its tables already in tables_ and report
// them as duplicates. The bytes are viewed, not copied, and must outlive the object.
class Checker {
  public:
    explicit Checker(std::span<const unsigned char> font) : font_(font) {}

    void run() {
        readDirectory();
        checkHead();
        checkHorizontalMetrics();
        checkLocations();
        checkCharacterMap();
        checkKerning();
        // Needs numGlyphs_ from checkHead(). The vector is not resized afterwards, so the
        // references checkGlyph() holds across its recursion stay valid.
        glyphs_.assign(numGlyphs_, GlyphFacts{});
        for (unsigned glyph = 0; glyph < numGlyphs_; ++glyph) checkGlyph(glyph, 0);
    }

  private:
    // These readers test no bounds: the caller must first have held the whole range against its
    // table or the file. Values are big-endian, so 01 02 reads as 258, and s16 reads FF FE as -2.
    unsigned u8(std::size_t at) const { return font_[at]; }
    unsigned u16(std::size_t at) const { return (u8(at) << 8) | u8(at + 1); }
    int s16(std::size_t at) const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16(at))); }
    std::uint32_t u32(std::size_t at) const {
        return (static_cast<std::uint32_t>(u16(at)) << 16) | static_cast<std::uint32_t>(u16(at + 2));
    }

    static void need(bool holds, const std::string& why) {
        if (!holds) damaged(why);
    }
    void needInside(const Table& table, std::size_t at, std::size_t bytes, const char* what) const {
        // Subtracting avoids the wrap that at + bytes could have with a huge count. The first test
        // must stay first, or the subtraction itself could wrap.
        need(at <= table.end() && bytes <= table.end() - at, std::string(what) + " runs past its table");
    }

    const Table& table(const char* tag) const {
        // An absent table comes back as an empty one with `present` false, so an optional table
        // needs no separate lookup.
        static const Table none;
        const auto it = tables_.find(tag);
        return it == tables_.end() ? none : it->second;
    }
    // The minimum length must cover the fixed fields the caller goes on to read without a further
    // test.
    const Table& required(const char* tag, std::size_t minimumLength) const {
        const Table& t = table(tag);
        need(t.present, std::string("no '") + tag + "' table");
        need(t.length >= minimumLength, std::string("the '") + tag + "' table is cut short");
        return t;
    }

    void readDirectory() {
        need(font_.size() >= 12, "too short for a font");
        const std::uint32_t version = u32(0);
        need(version != 0x4F54544Fu, "PostScript outlines (OpenType CFF) are not supported, only TrueType");
        need(version != 0x74746366u, "a font collection, not one font");
        need(version == 0x00010000u || version == 0x74727565u, "not a TrueType font");
        const unsigned count = u16(4);
        // A header of 12 bytes and 16 for each entry: ten tables need 172 bytes.
        need(12 + 16 * std::size_t{count} <= font_.size(), "the table directory runs past the end");
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t entry = 12 + 16 * std::size_t{i};
            const std::string tag(reinterpret_cast<const char*>(font_.data() + entry), 4);
            Table t{u32(entry + 8), u32(entry + 12), true};
            need(t.offset <= font_.size() && t.length <= font_.size() - t.offset,
                 "the '" + printable(tag) + "' table runs past the end of the file");
            // With two tables of one tag, the one checked here might not be the one the rasteriser
            // reads.
            need(tables_.emplace(tag, t).second, "two '" + printable(tag) + "' tables");
        }
    }

    // Tags come straight from the file and go into messages, so bytes outside printable ASCII
    // become '?'.
    static std::string printable(const std::string& tag) {
        std::string out;
        for (char c : tag) out += (c >= 0x20 && c < 0x7f) ? c : '?';
        return out;
    }

    void checkHead() {
        const Table& head = required("head", 54);
        const unsigned unitsPerEm = u16(head.offset + 18);
        need(unitsPerEm >= kMinUnitsPerEm && unitsPerEm <= kMaxUnitsPerEm,
             "units per em " + std::to_string(unitsPerEm) + " outside " + std::to_string(kMinUnitsPerEm) +
                 ".." + std::to_string(kMaxUnitsPerEm));
        // Decides how location() reads its entries: 0 for two bytes, 1 for four.
        longLocations_ = u16(head.offset + 50);
        need(longLocations_ <= 1, "unknown glyph location format");
        const Table& maxp = required("maxp", 6);
        numGlyphs_ = u16(maxp.offset + 4);
        need(numGlyphs_ >= 1, "no glyphs");
    }

    void checkHorizontalMetrics() {
        const Table& hhea = required("hhea", 36);
        const unsigned longMetrics = u16(hhea.offset + 34);
        // Glyphs past the long entries share the last one's width, so there must be at least one.
        // The upper limit also keeps the subtraction below from wrapping.
        need(longMetrics >= 1 && longMetrics <= numGlyphs_,
             "the count of glyph widths does not fit the glyphs");
        const Table& hmtx = required("hmtx", 0);
        // A long entry takes four bytes, each remaining glyph two: 300 glyphs with 200 long
        // entries need 1000 bytes.
        need(4 * std::size_t{longMetrics} + 2 * std::size_t{numGlyphs_ - longMetrics} <= hmtx.length,
             "the glyph widths run past their table");
    }

    void checkLocations() {
        // There is one location more than there are glyphs, because a glyph ends where the next
        // begins: 300 glyphs in the short format need 602 bytes.
        const Table& loca = required("loca", (numGlyphs_ + std::size_t{1}) * (longLocations_ ? 4 : 2));
        const Table& glyf = required("glyf", 0);
        std::size_t previous = 0;
        for (unsigned i = 0; i <= numGlyphs_; ++i) {
            const std::size_t at = location(i);
            // Rising order is what lets checkGlyph() subtract start from end. Two equal neighbours
            // mean an empty glyph.
            need(at >= previous, "glyph locations out of order");
            need(at <= glyf.length, "a glyph lies past the glyph table");
            previous = at;
        }
        (void)loca;
    }

    std::size_t location(unsigned glyph) const {
        const std::size_t loca = table("loca").offset;
        // The short format stores half the offset: 50 means byte 100.
        return longLocations_ ? u32(loca + 4 * std::size_t{glyph}) : 2 * std::size_t{u16(loca + 2 * glyph)};
    }

    // The rasteriser takes the last Unicode map of the list; that one must be whole.
    void checkCharacterMap() {
        const Table& cmap = required("cmap", 4);
        const unsigned count = u16(cmap.offset + 2);
        needInside(cmap, cmap.offset + 4, 8 * std::size_t{count}, "the list of character maps");
        std::size_t chosen = 0;
        bool found = false;
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t record = cmap.offset + 4 + 8 * std::size_t{i};
            const unsigned platformId = u16(record);
            const unsigned encoding = u16(record + 2);
            if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10))) {
                // Counted from the start of the cmap table, not of the file.
                chosen = u32(record + 4);
                found = true;
            }
        }
        need(found, "no Unicode character map");
        need(chosen < cmap.length, "the character map lies past its table");
        const std::size_t map = cmap.offset + chosen;
        needInside(cmap, map, 4, "the character map");
        switch (u16(map)) {
            case 0: {
                const unsigned length = u16(map + 2);
                // The length includes the six-byte header, so six or less leaves no entries to
                // hold against the table.
                if (length > 6) needInside(cmap, map, length, "the character map");
                break;
            }
            case 4:
                checkSegmentMap(cmap, map);
                break;
            case 6:
                // The header must be inside before its count can be read; only then is the full
                // size known. 100 entries need 210 bytes.
                needInside(cmap, map, 10, "the character map");
                needInside(cmap, map, 10 + 2 * std::size_t{u16(map + 8)}, "the character map");
                break;
            case 12:
            case 13:
                needInside(cmap, map, 16, "the character map");
                needInside(cmap, map, 16 + 12 * std::size_t{u32(map + 12)}, "the character map");
                break;
            default:
                damaged("character map format " + std::to_string(u16(map)) + " is not supported");
        }
    }

    // Format 4: the rasteriser's binary search trusts the header's search numbers, and each segment's
    // range offset points into the glyph list for every character of the segment.
    void checkSegmentMap(const Table& cmap, std::size_t map) const {
        needInside(cmap, map, 14, "the character map");
        // The file stores twice the number of segments.
        const std::size_t segments = u16(map + 6) / 2;
        need(segments >= 1, "a character map without segments");
        // A 14-byte header, four arrays of two bytes a segment and two spare bytes after the first
        // array: ten segments need 96 bytes.
        needInside(cmap, map, 16 + 8 * segments, "the character map's segments");
        // Finds the largest power of two within the segment count, and its exponent. Ten segments
        // give 8 and 3 with 2 left over; the file must then hold 16, 3 and 4, as the first and
        // last are stored doubled.
        std::size_t range = 1;
        unsigned selector = 0;
        while (range * 2 <= segments) {
            range *= 2;
            ++selector;
        }
        need(u16(map + 8) / 2 == range && u16(map + 10) == selector && u16(map + 12) / 2 == segments - range,
             "the character map's search numbers do not fit its segments");
        for (std::size_t i = 0; i < segments; ++i) {
            const unsigned last = u16(map + 14 + 2 * i);
            const unsigned first = u16(map + 16 + 2 * segments + 2 * i);
            const std::size_t rangeOffsetAt = map + 16 + 6 * segments + 2 * i;
            const unsigned rangeOffset = u16(rangeOffsetAt);
            // A zero offset means the segment does not use the glyph list. A segment with first
            // above last holds no characters, and would make last - first wrap.
            if (rangeOffset == 0 || first > last) continue;
            // The offset counts from its own place in the file, and testing the last character
            // covers those before it. For characters 65 to 90 and an offset of 20, the last entry
            // lies 20 + 50 = 70 bytes further on.
            needInside(cmap, rangeOffsetAt + rangeOffset + 2 * std::size_t{last - first}, 2,
                       "a character map segment");
        }
    }

    void checkKerning() const {
        const Table& kern = table("kern");
        // Kerning is optional, so a font without it passes.
        if (!kern.present) return;
        needInside(kern, kern.offset, 4, "the kerning");
        if (u16(kern.offset + 2) < 1) return;
        needInside(kern, kern.offset, 10, "the kerning");
        if (u16(kern.offset + 8) != 1) return;
        needInside(kern, kern.offset, 12, "the kerning");
        // Pairs take six bytes each after 18 bytes of headers: 100 pairs need 618.
        needInside(kern, kern.offset, 18 + 6 * std::size_t{u16(kern.offset + 10)}, "the kerning pairs");
    }

    // Calls itself through checkComponents(), and returns only results that are final. Empty
    // glyphs and glyphs past the count have no vertices, which tells checkComponents() to leave
    // them out.
    const GlyphFacts& checkGlyph(unsigned glyph, int depth) {
        static const GlyphFacts outside;  // the rasteriser draws a glyph past the count as empty
        if (glyph >= numGlyphs_) return outside;
        GlyphFacts& facts = glyphs_[glyph];
        if (facts.checked) return facts;
        const std::string name = "glyph " + std::to_string(glyph);
        // If glyph 5 uses 7 and 7 uses 5, the second visit to 5 stops here.
        need(!facts.visiting, name + " is made of itself");
        need(depth <= kMaxComponentDepth, name + ": components nested too deep");
        // Needs no reset when a check fails, as the exception ends the whole run.
        facts.visiting = true;
        const std::size_t glyf = table("glyf").offset;
        const std::size_t start = glyf + location(glyph);
        const std::size_t end = glyf + location(glyph + 1);
        if (end > start) {
            // Ten bytes hold the contour count and the four sides of the box, which are read next.
            need(end - start >= 10, name + " is cut short");
            need(s16(start + 2) <= s16(start + 6) && s16(start + 4) <= s16(start + 8),
                 name + ": its box is upside down");
            const int contours = s16(start);
            if (contours > 0) checkOutline(name, start, end, static_cast<unsigned>(contours), facts);
            if (contours < 0) checkComponents(name, start, end, depth, facts);
            need(facts.vertices <= kMaxGlyphVertices,
                 name + ": more than " + std::to_string(kMaxGlyphVertices) + " points");
        }
        facts.visiting = false;
        facts.checked = true;
        return facts;
    }

    // A simple glyph, read as the rasteriser reads it: contour ends, instructions, flags, then x and y.
    void checkOutline(const std::string& name, std::size_t start, std::size_t end, unsigned contours,
                      GlyphFacts& facts) const {
        const std::size_t ends = start + 10;
        // The two extra bytes are the length of the instructions, read below.
        need(2 * std::size_t{contours} + 2 <= end - ends, name + " is cut short");
        std::vector<unsigned> contourEnd(contours);
        for (unsigned c = 0; c < contours; ++c) {
            contourEnd[c] = u16(ends + 2 * c);
            // Rising ends make the last one the highest point index: ends 3 and 7 mean eight
            // points.
            need(c == 0 || contourEnd[c] > contourEnd[c - 1], name + ": contours out of order");
        }
        const std::size_t points = contourEnd.back() + std::size_t{1};
        std::size_t at = ends + 2 * std::size_t{contours} + 2 + u16(ends + 2 * std::size_t{contours});
        need(at <= end, name + ": its instructions run past it");
        // Hands out the next bytes and moves on, testing first that they lie within the glyph. The
        // test on `at` above keeps end - at from wrapping.
        auto take = [&](std::size_t bytes) {
            need(bytes <= end - at, name + ": its points run past it");
            const std::size_t here = at;
            at += bytes;
            return here;
        };
        std::vector<unsigned char> flags(points);
        unsigned repeat = 0;
        unsigned char flag = 0;
        for (std::size_t i = 0; i < points; ++i) {
            if (repeat == 0) {
                flag = static_cast<unsigned char>(u8(take(1)));
                // The byte after such a flag counts further points with the same flag: a count of
                // 3 covers four points in all.
                if (flag & 8) repeat = u8(take(1));
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        std::vector<int> xs(points), ys(points);
        // All x values come before all y values in the file and both calls advance `at`, so they
        // cannot be swapped.
        readCoordinates(flags, 2, 16, xs, take);
        readCoordinates(flags, 4, 32, ys, take);
        for (unsigned c = 0; c < contours; ++c) {
            const std::size_t first = c == 0 ? 0 : contourEnd[c - 1] + std::size_t{1};
            need(!(contourEnd[c] == first && !(flags[first] & 1)), name + ": a contour of one control point");
        }
        for (std::size_t i = 0; i < points; ++i) facts.bounds.add(xs[i], ys[i]);
        // Allows two vertices a contour beyond its points: eight points in two contours count as
        // 12. checkGlyph() holds this figure against the limit.
        facts.vertices = points + 2 * std::size_t{contours};
    }

    // Coordinates are stored as steps from the previous point. With shortBit the step is one byte
    // and sameBit gives its sign; without it, sameBit means no change and no bytes, otherwise the
    // step is a signed 16-bit number. The sum is cut to 16 bits at each step, so 32767 plus 1
    // becomes -32768.
    template <typename Take>
    void readCoordinates(const std::vector<unsigned char>& flags, unsigned shortBit, unsigned sameBit,
                         std::vector<int>& out, Take& take) const {
        std::int16_t value = 0;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] & shortBit) {
                const int delta = static_cast<int>(u8(take(1)));
                value = static_cast<std::int16_t>(value + ((flags[i] & sameBit) ? delta : -delta));
            } else if (!(flags[i] & sameBit)) {
                value = static_cast<std::int16_t>(value + s16(take(2)));
            }
            out[i] = value;
        }
    }

    // A composite glyph: components placed by an offset and scaled as the rasteriser does, each of whose
    // points must stay within the 16-bit range it stores them in.
    void checkComponents(const std::string& name, std::size_t start, std::size_t end, int depth,
                         GlyphFacts& facts) {
        std::size_t at = start + 10;
        auto take = [&](std::size_t bytes) {
            need(bytes <= end - at, name + ": its components run past it");
            const std::size_t here = at;
            at += bytes;
            return here;
        };
        std::size_t vertices = 0;
        Bounds bounds;
        for (bool more = true; more;) {
            const unsigned flags = u16(take(2));
            const unsigned part = u16(take(2));
            need(flags & 2, name + ": a component placed by matching points is not supported");
            float dx = 0, dy = 0;
            if (flags & 1) {
                dx = static_cast<float>(s16(take(2)));
                dy = static_cast<float>(s16(take(2)));
            } else {
                dx = static_cast<float>(static_cast<std::int8_t>(u8(take(1))));
                dy = static_cast<float>(static_cast<std::int8_t>(u8(take(1))));
            }
            std::array<float, 4> m{1, 0, 0, 1};
            // Signed fixed point with 14 fraction bits: 24576 reads as 1.5.
            auto f2dot14 = [&] { return static_cast<float>(s16(take(2))) / 16384.0f; };
            // One scale for both axes, one for each, or a full matrix; with none of these flags m
            // stays the identity.
            if (flags & 8) {
                m[0] = m[3] = f2dot14();
            } else if (flags & 0x40) {
                m[0] = f2dot14();
                m[3] = f2dot14();
            } else if (flags & 0x80) {
                for (float& v : m) v = f2dot14();
            }
            // The component's box must be final before place() can transform it, hence the
            // recursion here.
            const GlyphFacts& inner = checkGlyph(part, depth + 1);
            if (inner.vertices > 0) {
                place(name, inner.bounds, m, dx, dy, bounds);
                // Stopping one above the limit keeps the sum from overflowing, while checkGlyph()
                // still sees too many.
                vertices = std::min(vertices + inner.vertices, kMaxGlyphVertices + 1);
            }
            more = flags & 0x20;
        }
        facts.vertices = vertices;
        facts.bounds = bounds;
    }

    // Testing the four corners is enough, because a linear map with an offset takes its extremes
    // over a box at the corners.
    static void place(const std::string& name, const Bounds& inner, const std::array<float, 4>& m, float dx,
                      float dy, Bounds& into) {
        const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
        const float sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
        for (int x : {inner.minX, inner.maxX}) {
            for (int y : {inner.minY, inner.maxY}) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                // The offset is scaled as well: with a scale of 0.5, x = 200 and dx = 100 this
                // gives 0.5 * (100 + 100) = 100.
                const float px = sx * (m[0] * fx + m[2] * fy + dx);
                const float py = sy * (m[1] * fx + m[3] * fy + dy);
                // a little inside the 16-bit range, for the rounding of points between the corners
                need(std::abs(px) < 32000.0f && std::abs(py) < 32000.0f,
                     name + ": a component lies out of range");
                // Converted only after the range test, as a float too large for int has no defined
                // conversion.
                into.add(static_cast<int>(px), static_cast<int>(py));
            }
        }
    }

    std::span<const unsigned char> font_;
    // std::less<> lets table() look up a plain character tag without building a string.
    std::map<std::string, Table, std::less<>> tables_;
    unsigned numGlyphs_ = 0;
    unsigned longLocations_ = 0;
    // Indexed by glyph number and filled as checkGlyph() reaches each one.
    std::vector<GlyphFacts> glyphs_;
};

}  // namespace

// Catches Damaged alone; anything else, such as a failed allocation, goes on to the caller.
std::string trueTypeProblem(std::span<const unsigned char> font) {
    try {
        Checker(font).run();
        return {};
    } catch (const Damaged& damage) {
        return damage.why;
    }
}

}  // namespace platform
