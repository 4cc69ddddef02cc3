#pragma once
#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/DefaultScreen.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class SceneGraph;
class GameObject;
class Canvas;

// Turns raw pointer contacts (screen pixels, origin top left, y downwards) into the interface's pointer
// and drag events: hit tests the canvases top-down over touch-catching graphics, begins a drag once the
// pointer has moved dragThreshold pixels, and reports movement since the previous frame with y upwards.
class EventSystem {
  public:
    explicit EventSystem(SceneGraph& world);
    ~EventSystem();

    float dragThreshold = 10.0f;
    // A finger that misses a small button by a little still presses it: where no button is hit, a button
    // takes the touches within this many pixels around its middle, across and up (0: exactly its own
    // rectangle). The mouse and the keys' finger point exactly.
    float touchTarget = 0.0f;
    glm::vec2 screenSize{kDefaultScreenSize};

    void pointerDown(int pointerId, glm::vec2 screenPosition);
    void pointerMove(int pointerId, glm::vec2 screenPosition);
    void pointerUp(int pointerId, glm::vec2 screenPosition);

    // Presses a button (or clicks an element) by object, as a scripted run does.
    bool click(GameObject& object);

    // The frame's input phase: delivers the contacts queued since the last frame, then the focus keys.
    void process();

    // Top-most touch-catching element under a point (screen pixels, y downwards). With passKeyControls,
    // an element that is or lies inside a button or a scroll view lets the point through to what is under
    // it.
    GameObject* hitTest(glm::vec2 screenPosition, bool passKeyControls = false) const;
    FocusNavigator& focus() { return focus_; }
    // Until `untilRealtime` (Time::realtimeSinceStartup), a press inside `screenRect` (screen pixels, y
    // upwards) reaches nothing: the place of a popup that has just closed on its own.
    void guard(glm::vec4 screenRect, double untilRealtime);
    // Forgets presses and drags (a scene load destroyed their targets).
    void reset();

  private:
    enum class RawKind { Down, Move, Up };
    struct Raw {
        RawKind kind;
        int pointerId;
        glm::vec2 position;
    };
    struct Pointer {
        bool pressed = false;
        bool dragging = false;
        bool moved = false;
        int id = -1;
        glm::vec2 press{0.0f};
        glm::vec2 last{0.0f};     // y upwards
        glm::vec2 current{0.0f};  // y upwards
        GameObject* target = nullptr;
    };

    Pointer* pointerFor(int id, bool create);
    // What a press of pointer `id` at a point lands on: the hit element, or for a finger that hit no
    // button, the nearest button whose touch area holds the point.
    GameObject* pressTarget(int id, glm::vec2 screenPosition) const;
    // The nearest button, on top at its own middle, whose touch area holds the point; or null.
    GameObject* nearButton(glm::vec2 screenPosition) const;
    void deliverMoves();
    void handleDown(Pointer& p, glm::vec2 position);
    void handleUp(Pointer& p, glm::vec2 position);
    void handleMove(Pointer& p);
    PointerEventData eventFor(const Pointer& p, glm::vec2 delta) const;
    // `drag`: a drag event, which handlers that take no drags pass on
    template <class F>
    void send(GameObject* target, F&& call, bool drag = false);

    SceneGraph& world_;
    FocusNavigator focus_;
    glm::vec4 guarded_{0.0f};
    double guardedUntil_ = 0.0;
    std::vector<Raw> queue_;
    std::array<Pointer, 8> pointers_{};
    // scratch lists of the hit test, kept so that a touch allocates nothing
    mutable std::vector<const Canvas*> canvases_;
    mutable std::vector<const GameObject*> targets_;
};

}  // namespace platform
