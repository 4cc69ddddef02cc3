/*
 * Turns anchors, pivot, offset and size into a screen rectangle inside the parent's.
 */
#include "platform/ui/RectTransform.h"

namespace platform {

glm::vec4 RectTransform::resolve(const glm::vec4& parent, float scale) const {
    const glm::vec2 origin{parent.x, parent.y};
    const glm::vec2 span{parent.z, parent.w};
    const glm::vec2 anchorLow = origin + span * anchorMin;
    const glm::vec2 anchorHigh = origin + span * anchorMax;
    // With a parent 1000 wide, anchors 0 and 1, sizeDelta -20 and scale 2, the width is 1000 - 40
    // = 960.
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
    const glm::vec2 low = pivotPoint - size * pivot;
    return {low.x, low.y, size.x, size.y};
}

}  // namespace platform
