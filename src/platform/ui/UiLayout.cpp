/*
 * Works out where elements lie by climbing the parents to the canvas, which fills the whole
 * screen, and resolving each rect transform on the way back down. Sizes at every level use the
 * scale of the outermost canvas.
 */
#include "platform/ui/UiLayout.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const Canvas* UiLayout::canvasOf(const GameObject& object) {
    const Canvas* found = nullptr;
    // The walk goes on to the top instead of stopping at the first canvas, so the outermost one
    // wins.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) found = c;  // the root canvas sets the scale
    return found;
}

bool UiLayout::isRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return !parent || !canvasOf(*parent);
}

void UiLayout::sortForDrawing(std::vector<const Canvas*>& canvases) {
    // An insertion sort; the strict comparison leaves canvases of equal order in their given
    // sequence.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);
}

glm::vec4 UiLayout::screenRect(const GameObject& object, glm::vec2 screen) {
    const Canvas* canvas = canvasOf(object);
    const glm::vec4 full{0.0f, 0.0f, screen.x, screen.y};
    if (!canvas) return full;
    if (&canvas->gameObject() == &object) return full;
    const GameObject* parent = object.parent();
    const glm::vec4 parentRect = parent ? screenRect(*parent, screen) : full;
    const RectTransform* rt = object.getComponent<RectTransform>();
    // An object without a rect transform passes its parent's rectangle on unchanged.
    return rt ? rt->resolve(parentRect, canvas->scaleFor(screen)) : parentRect;
}

}  // namespace platform
