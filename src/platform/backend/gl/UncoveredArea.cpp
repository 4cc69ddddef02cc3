#include "platform/backend/gl/UncoveredArea.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// far outside the screen counts as far as this, so that the conversions to int stay in range
constexpr float kFar = 1e7f;
float clampFar(float v) {
    return std::clamp(v, -kFar, kFar);
}
bool isEmpty(const glm::ivec4& r) {
    return r.z <= 0 || r.w <= 0;
}
// The pixels within `rect`'s edges rounded inwards (the ones it wholly holds) or outwards (the ones it
// reaches into).
glm::ivec4 roundedPixels(glm::vec4 rect, bool inwards) {
    if (!(rect.z > 0.0f) || !(rect.w > 0.0f)) return {0, 0, 0, 0};
    const auto start = [inwards](float v) {
        return static_cast<int>(inwards ? std::ceil(v) : std::floor(v));
    };
    const auto end = [inwards](float v) { return static_cast<int>(inwards ? std::floor(v) : std::ceil(v)); };
    const int x0 = start(clampFar(rect.x)), y0 = start(clampFar(rect.y));
    const int x1 = end(clampFar(rect.x + rect.z)), y1 = end(clampFar(rect.y + rect.w));
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

UncoveredArea::UncoveredArea() {
    rects_.reserve(kMaxRects);
    scratch_.reserve(kMaxRects);
}

void UncoveredArea::reset(glm::ivec4 pixels) {
    rects_.clear();
    if (!isEmpty(pixels)) rects_.push_back(pixels);
}

glm::ivec4 UncoveredArea::innerPixels(glm::vec4 rect) {
    return roundedPixels(rect, true);
}

glm::ivec4 UncoveredArea::outerPixels(glm::vec4 rect) {
    return roundedPixels(rect, false);
}

bool UncoveredArea::contains(const glm::ivec4& outer, const glm::ivec4& inner) {
    return !isEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.z <= outer.x + outer.z && inner.y + inner.w <= outer.y + outer.w;
}

bool UncoveredArea::overlaps(const glm::ivec4& a, const glm::ivec4& b) {
    return !isEmpty(a) && !isEmpty(b) && a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w &&
           b.y < a.y + a.w;
}

glm::ivec4 UncoveredArea::intersection(const glm::ivec4& a, const glm::ivec4& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void UncoveredArea::cover(glm::ivec4 c) {
    if (isEmpty(c)) return;
    const int cx1 = c.x + c.z, cy1 = c.y + c.w;
    scratch_.clear();
    const auto keep = [this](const glm::ivec4& piece) {
        if (isEmpty(piece)) return true;
        if (scratch_.size() == kMaxRects) return false;
        scratch_.push_back(piece);
        return true;
    };
    for (const glm::ivec4& r : rects_) {
        if (!overlaps(r, c)) {
            if (!keep(r)) return;  // too fine a split: this cover is left out
            continue;
        }
        // what is left of r: the bands above and below the cover across r's width, then left and right
        // of it between them
        const int rx1 = r.x + r.z, ry1 = r.y + r.w;
        const int top = std::max(r.y, c.y), bottom = std::min(ry1, cy1);
        const int left = std::max(c.x, r.x), right = std::min(cx1, rx1);
        const glm::ivec4 pieces[4] = {{r.x, r.y, r.z, top - r.y},
                                      {r.x, bottom, r.z, ry1 - bottom},
                                      {r.x, top, left - r.x, bottom - top},
                                      {right, top, rx1 - right, bottom - top}};
        for (const glm::ivec4& piece : pieces)
            if (!keep(piece)) return;
    }
    rects_.swap(scratch_);
}

}  // namespace platform
