/*
 * Queues raw contacts and turns them into handler calls when process() runs. Each contact occupies
 * a slot in a fixed array from press to release; its target is chosen at the press, and the later
 * events of that contact start from the same target. Positions arrive with y downwards and are
 * flipped against screenSize.y before being stored in a slot, so screenSize must be current before
 * process(). Slots hold plain pointers to their targets, so reset() has to run when those objects
 * are destroyed.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiLayout.h"

namespace platform {

EventSystem::EventSystem(SceneGraph& world) : world_(world), focus_(world, *this) {
    queue_.reserve(256);
    canvases_.reserve(32);
    targets_.reserve(256);
    world_.setEventSystem(this);
}

EventSystem::~EventSystem() {
    // Unregisters only itself: if another event system has since taken the place, that one stays
    // registered.
    if (world_.eventSystem() == this) world_.setEventSystem(nullptr);
}

void EventSystem::pointerDown(int pointerId, glm::vec2 p) {
    queue_.push_back({RawKind::Down, pointerId, p});
}
void EventSystem::pointerMove(int pointerId, glm::vec2 p) {
    queue_.push_back({RawKind::Move, pointerId, p});
}
void EventSystem::pointerUp(int pointerId, glm::vec2 p) {
    queue_.push_back({RawKind::Up, pointerId, p});
}

void EventSystem::reset() {
    for (Pointer& p : pointers_) p = Pointer{};
    queue_.clear();
    focus_.reset();
}

// Prefers the slot already carrying this id, then an unpressed one. With every slot pressed it
// returns null, and process() drops the new press.
EventSystem::Pointer* EventSystem::pointerFor(int id, bool create) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    if (!create) return nullptr;
    for (Pointer& p : pointers_)
        if (!p.pressed) {
            p = Pointer{};
            p.id = id;
            return &p;
        }
    return nullptr;
}

namespace {

// Lists parents before their children, which is drawing order, and each object once however many
// graphics it has. An inactive object hides its whole subtree.
void collectTargets(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget) {
            out.push_back(&object);
            break;
        }
    for (const GameObject* child : object.children()) collectTargets(*child, out);
}

}  // namespace

namespace {
// What the keys work themselves: buttons by the focus, scroll views (a carousel) by the arrows.
bool isOrIsInKeyControl(const GameObject* object) {
    for (; object; object = object->parent())
        if (object->getComponent<Button>() || object->getComponent<ScrollRect>()) return true;
    return false;
}
}  // namespace

GameObject* EventSystem::hitTest(glm::vec2 screenPosition, bool passKeyControls) const {
    // Layout rectangles have y upwards: on a screen 1080 high, a touch at y 100 is tested at 980.
    const glm::vec2 point{screenPosition.x, screenSize.y - screenPosition.y};
    canvases_.clear();
    for (const Component* c : world_.components())
        if (const auto* canvas = dynamic_cast<const Canvas*>(c);
            canvas && canvas->isActiveAndEnabled() && UiLayout::isRootCanvas(*canvas))
            canvases_.push_back(canvas);
    // top-down: the reverse of the drawing order, so a press lands on what is drawn on top
    UiLayout::sortForDrawing(canvases_);
    for (auto canvasIt = canvases_.rbegin(); canvasIt != canvases_.rend(); ++canvasIt) {
        const Canvas* canvas = *canvasIt;
        targets_.clear();
        collectTargets(canvas->gameObject(), targets_);
        // later siblings are drawn over earlier ones
        for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
            if (UiLayout::contains(UiLayout::screenRect(**it, screenSize), point) &&
                !(passKeyControls && isOrIsInKeyControl(*it)))
                return const_cast<GameObject*>(*it);
    }
    return nullptr;
}

namespace {
bool isOrIsIn(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}
bool isOrIsInButton(const GameObject* object) {
    for (; object; object = object->parent())
        if (object->getComponent<Button>()) return true;
    return false;
}
}  // namespace

// A button hit directly wins over any neighbour's enlarged touch area. handleUp asks again at the
// release, so press and click follow the same rule.
GameObject* EventSystem::pressTarget(int id, glm::vec2 screenPosition) const {
    GameObject* hit = hitTest(screenPosition, id == kKeyFingerPointerId);
    const bool finger = id != kMousePointerId && id != kKeyFingerPointerId;
    if (!finger || touchTarget <= 0.0f || isOrIsInButton(hit)) return hit;
    GameObject* near = nearButton(screenPosition);
    return near ? near : hit;
}

GameObject* EventSystem::nearButton(glm::vec2 screenPosition) const {
    const glm::vec2 point{screenPosition.x, screenSize.y - screenPosition.y};
    GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Component* c : world_.components()) {
        auto* button = dynamic_cast<Button*>(c);
        if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
        const glm::vec4 rect = UiLayout::screenRect(button->gameObject(), screenSize);
        // This middle has y upwards, while hitTest expects y downwards and flips it itself; hence
        // the flip back in the call below.
        const glm::vec2 middle{rect.x + rect.z / 2.0f, rect.y + rect.w / 2.0f};
        const glm::vec2 away = glm::abs(point - middle);
        // The touch area never shrinks below the button. With touchTarget 100, a button 40 wide
        // reaches 50 from its middle, so a point 45 away is accepted although it lies 25 outside
        // the edge.
        const glm::vec2 half{std::max(rect.z, touchTarget) / 2.0f, std::max(rect.w, touchTarget) / 2.0f};
        if (away.x > half.x || away.y > half.y) continue;
        // how far the point is from the button's own rectangle
        const glm::vec2 outside = glm::max(away - glm::vec2(rect.z, rect.w) / 2.0f, glm::vec2(0.0f));
        // The squared distance is enough for comparing. Inside the rectangle it is 0, and on a tie
        // the button found first stays.
        const float distance = outside.x * outside.x + outside.y * outside.y;
        if (nearest && distance >= nearestDistance) continue;
        // a button that a panel drawn over it covers is out of reach
        if (!isOrIsIn(hitTest({middle.x, screenSize.y - middle.y}), button->gameObject())) continue;
        nearest = &button->gameObject();
        nearestDistance = distance;
    }
    return nearest;
}

PointerEventData EventSystem::eventFor(const Pointer& p, glm::vec2 delta) const {
    return PointerEventData{p.id, p.current, delta, p.press};
}

// All active handlers on the first object that has one receive the event, and its ancestors then
// do not. For drag events a handler that takes no drags does not count, so a drag begun on a
// button can reach a scroll view around it.
template <class F>
void EventSystem::send(GameObject* target, F&& call, bool drag) {
    // the event goes to the nearest object, from the hit element upwards, that has a handler
    for (GameObject* o = target; o; o = o->parent()) {
        bool handled = false;
        // index loop: a handler may add a component to its object
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            platform::Component* c = o->components()[i].get();
            if (auto* h = dynamic_cast<PointerHandler*>(c);
                h && c->isActiveAndEnabled() && (!drag || h->takesDrags())) {
                call(*h);
                handled = true;
            }
        }
        if (handled) return;
    }
}

void EventSystem::handleDown(Pointer& p, glm::vec2 position) {
    p.pressed = true;
    p.dragging = false;
    p.moved = false;
    // All three start equal, so the first movement is measured from the press itself.
    p.current = p.last = p.press = {position.x, screenSize.y - position.y};
    const bool guarded =
        Time::realtimeSinceStartup < guardedUntil_ && UiLayout::contains(guarded_, glm::vec2{p.press});
    // A guarded press still occupies its slot with a null target, so its moves and release reach
    // nothing either.
    p.target = guarded ? nullptr : pressTarget(p.id, position);
    const PointerEventData e = eventFor(p, {0.0f, 0.0f});
    send(p.target, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void EventSystem::handleMove(Pointer& p) {
    const glm::vec2 delta = p.current - p.last;
    p.last = p.current;
    if (delta == glm::vec2{0.0f}) return;
    const PointerEventData e = eventFor(p, delta);
    // Measured from the press, not the last position, so slow movement adds up. Both sides are
    // squared: with a threshold of 10, a move of (6, 8) gives 100 and starts the drag.
    if (!p.dragging && glm::vec2(p.current - p.press).x * (p.current - p.press).x +
                               (p.current - p.press).y * (p.current - p.press).y >=
                           dragThreshold * dragThreshold) {
        p.dragging = true;
        send(
            p.target, [&](PointerHandler& h) { h.onBeginDrag(e); }, true);
    }
    // Not an else: the move that begins a drag is also delivered as its first onDrag.
    if (p.dragging)
        send(
            p.target, [&](PointerHandler& h) { h.onDrag(e); }, true);
}

void EventSystem::handleUp(Pointer& p, glm::vec2 position) {
    p.current = {position.x, screenSize.y - position.y};
    // Pending movement goes out before the release, so a flick that starts and ends within one
    // frame still counts as a drag.
    if (p.moved || p.current != p.last) handleMove(p);
    const PointerEventData e = eventFor(p, {0.0f, 0.0f});
    GameObject* target = p.target;
    const bool wasDragging = p.dragging;
    p.pressed = false;
    send(target, [&](PointerHandler& h) { h.onPointerUp(e); });
    // A drag ends without a click. Otherwise the click requires the release to resolve to the
    // object that was pressed.
    if (wasDragging) {
        send(
            target, [&](PointerHandler& h) { h.onEndDrag(e); }, true);
    } else if (target && pressTarget(p.id, position) == target) {
        send(target, [&](PointerHandler& h) { h.onPointerClick(e); });
    }
    // Cleared only now, because pressTarget above needs the id to tell a finger from the mouse.
    p.id = -1;
    p.target = nullptr;
}

void EventSystem::deliverMoves() {
    for (Pointer& p : pointers_)
        if (p.pressed && p.moved) {
            p.moved = false;
            handleMove(p);
        }
}

void EventSystem::process() {
    // moves are gathered into one update per pointer and frame; presses and releases keep their order
    for (const Raw& raw : queue_) {
        switch (raw.kind) {
            case RawKind::Down:
                if (Pointer* p = pointerFor(raw.pointerId, true)) {
                    // A second press without a release ends the first one at the new position.
                    // handleUp sets the id to -1, so it is assigned again below.
                    if (p->pressed) handleUp(*p, raw.position);
                    p->id = raw.pointerId;
                    handleDown(*p, raw.position);
                }
                break;
            case RawKind::Move:
                if (Pointer* p = pointerFor(raw.pointerId, false); p && p->pressed) {
                    // Only `current` advances; `last` waits for handleMove. Moves from x 100 to
                    // 104 to 109 thus arrive as a single delta of 9.
                    p->current = {raw.position.x, screenSize.y - raw.position.y};
                    p->moved = true;
                }
                break;
            case RawKind::Up:
                if (Pointer* p = pointerFor(raw.pointerId, false); p && p->pressed)
                    handleUp(*p, raw.position);
                break;
        }
    }
    queue_.clear();
    // Runs after the queue, so contacts still held report this frame's movement once.
    deliverMoves();
    focus_.process(screenSize);
}

void EventSystem::guard(glm::vec4 screenRect, double untilRealtime) {
    // There is one guard at a time: a later call replaces the earlier rectangle and deadline.
    guarded_ = screenRect;
    guardedUntil_ = untilRealtime;
}

bool EventSystem::click(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // A button answers for itself, so one that is not interactable returns false and the click
    // does not pass to its ancestors.
    if (Button* button = object.getComponent<Button>()) return button->press();
    PointerEventData e;
    bool any = false;
    send(&object, [&](PointerHandler& h) {
        h.onPointerClick(e);
        any = true;
    });
    return any;
}

}  // namespace platform
