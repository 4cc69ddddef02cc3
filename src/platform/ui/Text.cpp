/*
 * Registers the text component, adding its own fields to the shared graphic ones; sizeScale is
 * static, one value for all texts, and not listed.
 */
#include "platform/ui/Text.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
void describeText(Schema<Text>& s) {
    s.base(&Graphic::describe)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("smallestSize", &Text::smallestSize)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold);
}
}  // namespace
SOULRUN_COMPONENT(Text, describeText)
}  // namespace platform
