#pragma once
// The part of the screen that no opaque element covers, as whole-pixel rectangles: what of a picture
// under those elements can still show, and so all of it that needs drawing.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class UncoveredArea {
  public:
    // A cover that would split the area into more rectangles than this is left out: the area then keeps
    // pixels that are covered, which costs only their drawing.
    static constexpr std::size_t kMaxRects = 64;

    UncoveredArea();

    // Rectangles are x, y, width, height in whole pixels from the top left.
    // The area is `pixels` again, uncovered.
    void reset(glm::ivec4 pixels);
    // Takes away `pixels`.
    void cover(glm::ivec4 pixels);

    // What is left of it; none overlaps another.
    const std::vector<glm::ivec4>& rects() const { return rects_; }

    // The pixels that lie wholly inside `rect` (an empty set has no width): the ones an element of that
    // rect surely covers.
    static glm::ivec4 innerPixels(glm::vec4 rect);
    // The pixels that `rect` reaches into: all that an element of that rect can draw.
    static glm::ivec4 outerPixels(glm::vec4 rect);
    static bool contains(const glm::ivec4& outer, const glm::ivec4& inner);
    static bool overlaps(const glm::ivec4& a, const glm::ivec4& b);
    static glm::ivec4 intersection(const glm::ivec4& a, const glm::ivec4& b);

  private:
    std::vector<glm::ivec4> rects_;
    std::vector<glm::ivec4> scratch_;
};

}  // namespace platform
