/*
 * Binds the shared members to the names scene data uses, so the strings must match the scenes.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {

void Graphic::describe(Schema<Graphic>& s) {
    s.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
