/*
 * Runs a button's bound calls when pressed and recolours its image while it has the focus. Being
 * shown can request the focus, and being disabled gives the highlight up through
 * setFocused(false).
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
const glm::vec4 kFocusColour{0.98f, 0.76f, 0.28f, 1.0f};
constexpr float kFocusBlend = 0.55f;
// a tint alone hardly shows on a button that is orange or gold already: a white frame shows on any
constexpr float kFocusFrame = 4.0f;
}  // namespace

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const BoundCall& call : onClick) call.invoke();
    return true;
}

void Button::onEnable() {
    if (!focusOnShow) return;
    if (EventSystem* events = graph().eventSystem()) events->focus().moveTo(this);
}

void Button::setFocused(bool focused) {
    // Without this return, a second setFocused(true) would save the tinted colour as the unfocused
    // one.
    if (focused == focused_) return;
    focused_ = focused;
    Image* image = gameObject().getComponent<Image>();
    if (!image) return;
    if (focused) {
        unfocusedColor_ = image->color;
        // Moves each channel 55% of the way to the focus colour: a red of 0.2 becomes 0.2 + 0.78 *
        // 0.55 = 0.629. Alpha keeps the image's own value.
        const glm::vec4 c = unfocusedColor_ + (kFocusColour - unfocusedColor_) * kFocusBlend;
        image->color = {c.r, c.g, c.b, unfocusedColor_.a};
        image->outlineWidth = kFocusFrame;
    } else {
        image->color = unfocusedColor_;
        image->outlineWidth = 0.0f;
    }
}

namespace {
void describeButton(Schema<Button>& s) {
    s.field("interactable", &Button::interactable)
        .field("navigable", &Button::navigable)
        .field("focusOnShow", &Button::focusOnShow)
        .calls("onClick", &Button::onClick);
}
}  // namespace
SOULRUN_COMPONENT(Button, describeButton)

}  // namespace platform
