/*
 * Moves the content by drag events and lets it glide afterwards. Between two frames onDrag()
 * shifts the content and adds up the movement; lateUpdate() turns that sum into a speed while the
 * drag lasts, then slows the glide and reports its end once per drag. dragging_ and settling_
 * carry the state between the two.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace platform {

glm::vec2 ScrollRect::toReference(glm::vec2 screenDelta) const {
    const Canvas* canvas = UiLayout::canvasOf(gameObject());
    const EventSystem* events = graph().eventSystem();
    // Screen pixels become canvas units: at scale 2 a 30 pixel drag moves the content 15. Without
    // a canvas or event system the pixels are used as they are.
    const float scale = canvas && events ? canvas->scaleFor(events->screenSize) : 1.0f;
    glm::vec2 d = scale > 0.0f ? screenDelta / scale : screenDelta;
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    return d;
}

void ScrollRect::onBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity = glm::vec2(0.0f);
    dragMoved_ = glm::vec2(0.0f);
    for (const BoundCall& call : onBeginDragCalls) call.invoke();
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (!dragging_) return;
    const glm::vec2 d = toReference(e.delta);
    if (content) content->anchoredPosition += d;
    // Summed because several drag events can come in one frame; lateUpdate() takes the sum and
    // clears it.
    dragMoved_ += d;
}

void ScrollRect::onEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    settling_ = true;
    for (const BoundCall& call : onEndDragCalls) call.invoke();
}

void ScrollRect::settleWhenSlow() {
    if (!settling_ || dragging_) return;
    // Both axes must be slow enough. With settleSpeed at 0 this waits for a full stop, which the
    // cut to zero below 1 in lateUpdate() brings about.
    if (std::abs(velocity.x) > settleSpeed || std::abs(velocity.y) > settleSpeed) return;
    // Cleared before the calls, so each drag settles once, and a glide caught by a new drag
    // reports nothing until that one ends.
    settling_ = false;
    for (const BoundCall& call : onSettleCalls) call.invoke();
}

void ScrollRect::lateUpdate() {
    const float dt = Time::unscaledDeltaTime;
    if (dt <= 0.0f) return;
    if (dragging_) {
        // the speed follows the finger smoothly, as the last tenth of a second of the drag moved it
        const glm::vec2 frameVelocity = dragMoved_ / dt;
        // Capped at 1 so that a long frame cannot overshoot: 0.02 s blends in a fifth of the new
        // speed, 0.1 s or more takes it whole.
        const float t = dt * 10.0f < 1.0f ? dt * 10.0f : 1.0f;
        velocity += (frameVelocity - velocity) * t;
        dragMoved_ = glm::vec2(0.0f);
        // a finger held still comes to rest
        if (std::abs(velocity.x) < 1.0f) velocity.x = 0.0f;
        if (std::abs(velocity.y) < 1.0f) velocity.y = 0.0f;
        return;
    }
    if (!inertia) velocity = glm::vec2(0.0f);
    if (velocity == glm::vec2(0.0f)) {
        settleWhenSlow();
        return;
    }
    // The power makes the slowing independent of the frame rate: with 0.135, half a second keeps
    // about 0.37, and two halves keep 0.135.
    velocity *= std::pow(decelerationRate, dt);
    if (std::abs(velocity.x) < 1.0f) velocity.x = 0.0f;
    if (std::abs(velocity.y) < 1.0f) velocity.y = 0.0f;
    if (content) content->anchoredPosition += velocity * dt;
    settleWhenSlow();
}

namespace {
void describeScrollRect(Schema<ScrollRect>& s) {
    s.ref("content", &ScrollRect::content)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .calls("onBeginDrag", &ScrollRect::onBeginDragCalls)
        .calls("onEndDrag", &ScrollRect::onEndDragCalls)
        .calls("onSettle", &ScrollRect::onSettleCalls)
        .field("settleSpeed", &ScrollRect::settleSpeed);
}
}  // namespace
SOULRUN_COMPONENT(ScrollRect, describeScrollRect)

}  // namespace platform
