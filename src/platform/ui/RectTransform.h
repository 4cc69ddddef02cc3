#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

// Where an interface element sits inside its parent's rectangle: anchors (fractions of the parent),
// a pivot, an offset of the pivot from the anchors and a size added to the anchors' span, all in
// reference pixels of the canvas (scaled to the screen by the canvas).
class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The rectangle (x, y, width, height) in screen pixels with y upwards, given the parent's rectangle
    // and the canvas scale. Inline: the draw list resolves every element shown each frame.
    glm::vec4 resolve(const glm::vec4& parent, float scale) const {
        const glm::vec2 origin{parent.x, parent.y};
        const glm::vec2 span{parent.z, parent.w};
        const glm::vec2 anchorLow = origin + span * anchorMin;
        const glm::vec2 anchorHigh = origin + span * anchorMax;
        const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
        const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
        const glm::vec2 low = pivotPoint - size * pivot;
        return {low.x, low.y, size.x, size.y};
    }
    // The same inside parents whose local scales multiply to `parentScale`, which grows this element's
    // size and offset, and with the element's own local scale `ownScale`, which grows it about its pivot
    // (an animated pulse).
    glm::vec4 resolve(const glm::vec4& parent, float scale, glm::vec2 parentScale, glm::vec2 ownScale) const {
        const glm::vec2 origin{parent.x, parent.y};
        const glm::vec2 span{parent.z, parent.w};
        const glm::vec2 anchorLow = origin + span * anchorMin;
        const glm::vec2 anchorHigh = origin + span * anchorMax;
        const glm::vec2 size = ((anchorHigh - anchorLow) + sizeDelta * scale * parentScale) * ownScale;
        const glm::vec2 pivotPoint =
            anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale * parentScale;
        const glm::vec2 low = pivotPoint - size * pivot;
        return {low.x, low.y, size.x, size.y};
    }
};

}  // namespace platform
