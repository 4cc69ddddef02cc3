/*
 * Registers Canvas as a component, exposing its sorting order and reference resolution as named
 * fields.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
void describeCanvas(Schema<Canvas>& s) {
    s.field("sortingOrder", &Canvas::sortingOrder).field("referenceResolution", &Canvas::referenceResolution);
}
}  // namespace
SOULRUN_COMPONENT(Canvas, describeCanvas)
}  // namespace platform
