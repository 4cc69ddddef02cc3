#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Key.h"

namespace platform {

class Button;
class Canvas;
class EventSystem;
class GameObject;
class KeyShortcut;
class SceneGraph;

// The interface from the keyboard (and a game controller's d-pad and buttons): arrows and Tab move the
// focus between the buttons a player can reach, Enter presses the focused one, and a key named by
// KeyShortcut components (Escape to go back, Enter for the panel's default button) presses the one
// drawn on top, once per press. A button is reachable when it is active, interactable and not covered
// by a touch-catching element drawn over its centre, and its centre is on the screen (a carousel's cards
// beside the one on show cannot take the focus). The gameplay keys (Space, W/A/S/D) press nothing.
class FocusNavigator {
  public:
    FocusNavigator(SceneGraph& world, EventSystem& events);

    // The frame's key part of the input phase, from the keys pressed this frame.
    void process(glm::vec2 screen);
    Button* focused() const { return focused_; }
    // Puts the focus on `button` (null: on none), for a widget that carries it, as a carousel does from
    // card to card.
    void moveTo(Button* button) { focus(button); }
    // Whether the keys could put the focus on `button` now.
    bool canTakeFocus(const Button& button, glm::vec2 screen) const;
    // Forgets the focus without touching the button (a scene load destroyed it).
    void reset() { focused_ = nullptr; }

  private:
    struct Target {
        Button* button;
        glm::vec2 centre;  // screen pixels, y upwards
        glm::vec2 half;    // half its width and height
    };

    void collect(glm::vec2 screen);
    void collectFrom(GameObject& object, glm::vec2 screen);
    bool reachable(const GameObject& object, const glm::vec4& rect, glm::vec2 screen) const;
    void focus(Button* button);
    Button* shortcutFor(Key key) const;
    Button* firstFocus() const;
    Button* nextInOrder(int step) const;
    Button* nearestTowards(glm::vec2 direction) const;
    const Target* targetOf(const Button* button) const;

    SceneGraph& world_;
    EventSystem& events_;
    Button* focused_ = nullptr;
    std::vector<Target> targets_;  // reachable navigable buttons, in drawing order
    struct Shortcut {
        Key key;
        Button* button;
    };
    std::vector<Shortcut> shortcuts_;  // reachable buttons' shortcuts, in drawing order
    std::vector<const Canvas*> canvases_;
};

}  // namespace platform
