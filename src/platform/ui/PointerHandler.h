#pragma once
#include <glm/vec2.hpp>

namespace platform {

// The mouse is pointer 0 in every backend; a finger, or a script's gesture, is any other.
inline constexpr int kMousePointerId = 0;

// The finger that keys and a game controller play for gestures (KeyGestureMapper): it makes gestures on
// the play screen and passes through buttons and scroll views, which the keys work themselves (a rub of
// the controller's d-pad in the menu must not drag the carousel its arrow moves).
constexpr int kKeyFingerPointerId = 100;

// The pointer's state in one event: position and movement since its previous update, in screen pixels,
// x to the right and y upwards.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
};

// Implemented by components that receive pointer and drag events on the interface element they sit on.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
    // A handler that only takes presses (a button) lets drags that start on it go on to the element
    // around it, so a carousel can be swiped over its cards' buttons.
    virtual bool takesDrags() const { return true; }
};

}  // namespace platform
