/*
 * Registers the rect transform with the five values that place an element; scene data sets these,
 * and the rectangle is worked out from them on demand.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
void describeRectTransform(Schema<RectTransform>& s) {
    s.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}
}  // namespace
SOULRUN_COMPONENT(RectTransform, describeRectTransform)
}  // namespace platform
