/*
 * Checks the bookkeeping of which screen pixels remain once covering rects are taken out. An area
 * is reset to the screen, covers are cut from it one at a time, and its remaining rects are
 * painted into a per-pixel count. That count is compared with a plain test of each pixel against
 * each cover, so the tests don't depend on how the area is divided. Rounding of fractional rects
 * is checked on its own.
 */
#include "platform/backend/gl/UncoveredArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Which pixels of a small screen the area's rects reach, and how many times each.
std::vector<int> reached(const UncoveredArea& area, glm::ivec2 screen) {
    std::vector<int> counts(static_cast<std::size_t>(screen.x * screen.y), 0);
    // Each rect is x, y, width and height in x, y, z and w. Parts off the screen are skipped,
    // which also keeps the index in range.
    for (const glm::ivec4& r : area.rects())
        for (int y = r.y; y < r.y + r.w; ++y)
            for (int x = r.x; x < r.x + r.z; ++x)
                if (x >= 0 && y >= 0 && x < screen.x && y < screen.y)
                    ++counts[static_cast<std::size_t>(y * screen.x + x)];
    return counts;
}

// The right and bottom edges are exclusive, so touching rects share no pixel and a rect with zero
// or negative size holds none.
bool inside(glm::ivec4 r, int x, int y) {
    return x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w;
}

TEST(UncoveredAreaTest, LeavesEveryPixelNoCoverTakesExactlyOnce) {
    const glm::ivec2 screen{40, 30};
    struct Case {
        const char* name;
        std::vector<glm::vec4> covers;
    };
    const Case cases[] = {
        {"nothing covered", {}},
        {"a panel in the middle", {{10, 5, 20, 15}}},
        {"a panel on every edge and one past the screen",
         {{0, 0, 40, 4}, {0, 26, 40, 10}, {-5, 0, 8, 30}, {36, 0, 10, 30}}},
        {"buttons on a panel, and a panel over one of them",
         {{5, 5, 30, 20}, {8, 8, 6, 3}, {20, 8, 6, 3}, {18, 6, 10, 6}}},
        {"the whole screen and more", {{-1, -1, 50, 50}}},
        {"a cover of no size, and one upside down", {{10, 10, 0, 5}, {10, 10, 5, -5}}},
        {"edges between pixels", {{10.5f, 5.25f, 19.0f, 14.5f}}},
        {"a cover thinner than a pixel", {{10.2f, 5.0f, 0.7f, 10.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UncoveredArea area;
        area.reset({0, 0, screen.x, screen.y});
        std::vector<glm::ivec4> inner;
        for (const glm::vec4& cover : c.covers) {
            // Only pixels wholly inside a cover may be taken: x from 10.5 to 29.5 takes 11 up to
            // 29, a width of 18, and leaves the partly covered edge pixels in the area.
            inner.push_back(UncoveredArea::innerPixels(cover));
            area.cover(inner.back());
        }
        const std::vector<int> counts = reached(area, screen);
        for (int y = 0; y < screen.y; ++y)
            for (int x = 0; x < screen.x; ++x) {
                bool covered = false;
                for (const glm::ivec4& r : inner) covered = covered || inside(r, x, y);
                // A count of 2 would mean that two remaining rects overlap, and 0 on an uncovered
                // pixel that it was lost.
                ASSERT_EQ(counts[static_cast<std::size_t>(y * screen.x + x)], covered ? 0 : 1)
                    << x << ", " << y;
            }
    }
}

// Inner rounds the edges inwards and outer rounds them outwards: x from 10.5 to 40.5 gives 11 to
// 40, width 29, and 10 to 41, width 31. A result without pixels is all zeros, whatever its
// position was. Edges are held to ten million either way, since converting 1e30 to int is
// undefined.
TEST(UncoveredAreaTest, PixelsInsideAndReachedByARect) {
    struct Case {
        glm::vec4 rect;
        glm::ivec4 inner, outer;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {{10.5f, 20.25f, 30.0f, 40.5f}, {11, 21, 29, 39}, {10, 20, 31, 41}},
        {{10.2f, 0.0f, 0.7f, 5.0f}, {0, 0, 0, 0}, {10, 0, 1, 5}},
        {{10, 20, 0, 40}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{-1e30f, -1e30f, 2e30f, 2e30f},
         {-10000000, -10000000, 20000000, 20000000},
         {-10000000, -10000000, 20000000, 20000000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UncoveredArea::innerPixels(c.rect), c.inner) << c.rect.x << " " << c.rect.z;
        EXPECT_EQ(UncoveredArea::outerPixels(c.rect), c.outer) << c.rect.x << " " << c.rect.z;
    }
}

// A cover that would cut the area finer than it keeps is left out: the area then still holds every
// pixel no cover takes, and more.
TEST(UncoveredAreaTest, TooFineACutLeavesTheCoverOut) {
    const glm::ivec2 screen{400, 10};
    UncoveredArea area;
    area.reset({0, 0, screen.x, screen.y});
    std::vector<glm::ivec4> covers;
    // 133 columns, each 1 px wide and 6 high with 2 px gaps, so each cut splits the middle band
    // once more.
    for (int x = 1; x < screen.x; x += 3) covers.push_back({x, 2, 1, 6});
    for (const glm::ivec4& cover : covers) area.cover(cover);
    EXPECT_LE(area.rects().size(), UncoveredArea::kMaxRects);
    const std::vector<int> counts = reached(area, screen);
    int left = 0;
    for (int y = 0; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x) {
            bool covered = false;
            for (const glm::ivec4& r : covers) covered = covered || inside(r, x, y);
            const int count = counts[static_cast<std::size_t>(y * screen.x + x)];
            ASSERT_LE(count, 1) << x << ", " << y;
            if (!covered) {
                ASSERT_EQ(count, 1) << x << ", " << y;
            } else if (count == 1) {
                // Counts pixels, not covers: a column left out whole adds six.
                ++left;
            }
        }
    // Without this the test would also pass if the limit were never reached.
    EXPECT_GT(left, 0) << "some covers were left out";
}

}  // namespace
}  // namespace platform
