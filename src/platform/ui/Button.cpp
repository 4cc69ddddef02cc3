/*
 * Runs a button's bound calls on a press and tints its image while it has the focus.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
const glm::vec4 kFocusColour{0.98f, 0.76f, 0.28f, 1.0f};
constexpr float kFocusBlend = 0.55f;
}  // namespace

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const BoundCall& call : onClick) call.invoke();
    return true;
}

void Button::setFocused(bool focused) {
    // A repeated focus would otherwise save the tinted colour as the unfocused one.
    if (focused == focused_) return;
    focused_ = focused;
    Image* image = gameObject().getComponent<Image>();
    if (!image) return;
    if (focused) {
        unfocusedColor_ = image->color;
        // Blue of a white image: 1 + (0.28 - 1) * 0.55 = 0.604.
        const glm::vec4 c = unfocusedColor_ + (kFocusColour - unfocusedColor_) * kFocusBlend;
        image->color = {c.r, c.g, c.b, unfocusedColor_.a};
    } else {
        image->color = unfocusedColor_;
    }
}

}  // namespace platform
