/*
 * Turns the frame's key presses into focus moves and button presses. process() is the entry: it
 * returns at once unless a key it handles was pressed, otherwise it rebuilds the target and
 * shortcut lists from the scene, drops a focus that is no longer a target, moves the focus, and
 * last presses at most one button. Both lists follow drawing order, which Tab walks forwards and
 * the shortcut lookup reads backwards to find the topmost. The lists hold raw pointers, good only
 * until a press changes the scene.
 */
#include "platform/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/SceneGraph.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UiLayout.h"

namespace platform {

namespace {

// Walks up the parents from `hit`, so an object counts as below itself and a null `hit` gives
// false.
bool isOrIsBelow(const GameObject* hit, const GameObject& object) {
    for (const GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

// The centre of `rect` (screen pixels, y upwards) lies on the screen.
bool onScreen(const glm::vec4& rect, glm::vec2 screen) {
    // Only the centre counts: a button at x = -60 and 100 wide has its centre at -10 and is off,
    // though part of it shows. Points on the edges are on.
    const glm::vec2 centre{rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
    return centre.x >= 0.0f && centre.x <= screen.x && centre.y >= 0.0f && centre.y <= screen.y;
}

bool anyPressed(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (Keyboard::wasPressed(k)) return true;
    return false;
}

}  // namespace

FocusNavigator::FocusNavigator(SceneGraph& world, EventSystem& events) : world_(world), events_(events) {
    // Room made once: collect() clears the lists but keeps their storage, so a key press allocates
    // for them only when a scene outgrows these sizes.
    targets_.reserve(64);
    shortcuts_.reserve(32);
    canvases_.reserve(16);
}

void FocusNavigator::process(glm::vec2 screen) {
    const bool tab = Keyboard::wasPressed(Key::Tab);
    const bool arrows = anyPressed({Key::Up, Key::Down, Key::Left, Key::Right});
    const bool enter = Keyboard::wasPressed(Key::Enter);
    const bool shortcutKey = anyPressed({Key::Escape, Key::Backspace}) || enter;
    if (!tab && !arrows && !shortcutKey) return;
    collect(screen);
    // focus() still calls the old button to switch it off, so the button must be alive here; one
    // destroyed by a scene load has to be dropped through reset() before.
    if (focused_ && !targetOf(focused_)) focus(nullptr);

    if (tab || arrows) {
        // each Tab of the frame moves once: two quick taps between two frames are two moves
        int tabs = Keyboard::timesPressed(Key::Tab);
        // With no focus, the first key only places it, and that uses up one Tab: three Tabs place
        // it and then move twice. For an arrow the count goes from 0 to -1 and the loop below does
        // not run.
        if (!focused_) {
            focus(firstFocus());
            --tabs;
        } else if (!tab) {
            // Tab wins over an arrow pressed in the same frame. Of several arrows the last one
            // tested wins, so Up with Right goes right; they are not added into a diagonal.
            glm::vec2 direction{0.0f};
            if (Keyboard::wasPressed(Key::Up)) direction = {0.0f, 1.0f};
            if (Keyboard::wasPressed(Key::Down)) direction = {0.0f, -1.0f};
            if (Keyboard::wasPressed(Key::Left)) direction = {-1.0f, 0.0f};
            if (Keyboard::wasPressed(Key::Right)) direction = {1.0f, 0.0f};
            if (Button* next = nearestTowards(direction)) focus(next);
        }
        for (int i = 0; i < tabs && focused_; ++i) focus(nextInOrder(Keyboard::isDown(Key::Shift) ? -1 : 1));
    }
    // a press may load a scene or switch panels, so each key presses one button and the lists are not
    // read again after it
    if (enter && focused_) {
        focused_->press();
        return;
    }
    // Enter gets here only when nothing has the focus. The order is the priority when several keys
    // fall in one frame, and a key without a shortcut lets the next one try.
    for (Key key : {Key::Enter, Key::Escape, Key::Backspace})
        if (Keyboard::wasPressed(key))
            if (Button* button = shortcutFor(key)) {
                button->press();
                return;
            }
}

void FocusNavigator::collect(glm::vec2 screen) {
    targets_.clear();
    shortcuts_.clear();
    canvases_.clear();
    // Only root canvases start a walk. A nested canvas is reached through its parents' children,
    // and starting there too would list its buttons twice.
    for (Component* c : world_.components())
        if (const auto* canvas = dynamic_cast<const Canvas*>(c);
            canvas && canvas->isActiveAndEnabled() && UiLayout::isRootCanvas(*canvas))
            canvases_.push_back(canvas);
    UiLayout::sortForDrawing(canvases_);
    for (const Canvas* canvas : canvases_) collectFrom(const_cast<GameObject&>(canvas->gameObject()), screen);
}

void FocusNavigator::collectFrom(GameObject& object, glm::vec2 screen) {
    // An inactive object ends the walk for its whole subtree. Otherwise a parent is listed before
    // its children, which keeps the lists in drawing order.
    if (!object.activeInHierarchy()) return;
    Button* button = object.getComponent<Button>();
    if (button && button->isActiveAndEnabled() && button->interactable) {
        const glm::vec4 rect = UiLayout::screenRect(object, screen);
        if (reachable(object, rect, screen)) {
            // Being navigable and on the screen matters for the focus only; a reachable button
            // that fails either still has its shortcuts listed below.
            if (button->navigable && onScreen(rect, screen))
                targets_.push_back({button,
                                    {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f},
                                    {rect.z * 0.5f, rect.w * 0.5f}});
            for (const auto& c : object.components())
                if (const auto* shortcut = dynamic_cast<const KeyShortcut*>(c.get());
                    shortcut && shortcut->enabled() && shortcut->key() != Key::Unknown)
                    shortcuts_.push_back({shortcut->key(), button});
        }
    }
    for (GameObject* child : object.children()) collectFrom(*child, screen);
}

bool FocusNavigator::canTakeFocus(const Button& button, glm::vec2 screen) const {
    // Tests the button afresh instead of looking in targets_, which is only as recent as the last
    // handled key press. The conditions must stay the same as those in collectFrom().
    if (!button.isActiveAndEnabled() || !button.interactable || !button.navigable) return false;
    const glm::vec4 rect = UiLayout::screenRect(button.gameObject(), screen);
    return onScreen(rect, screen) && reachable(button.gameObject(), rect, screen);
}

bool FocusNavigator::reachable(const GameObject& object, const glm::vec4& rect, glm::vec2 screen) const {
    // Rectangles have y upwards while the hit test takes y downwards: on a screen 1000 high, a
    // button at y = 100 and 50 high is tested at 1000 - 125 = 875.
    const glm::vec2 centreDown{rect.x + rect.z * 0.5f, screen.y - (rect.y + rect.w * 0.5f)};
    const GameObject* hit = events_.hitTest(centreDown);
    // A hit on the button's own child, such as its label, does not cover it, and neither does a
    // hit on a parent, such as the panel it sits on. Anything else that is hit does.
    return !hit || isOrIsBelow(hit, object) || isOrIsBelow(&object, *hit);
}

void FocusNavigator::focus(Button* button) {
    if (button == focused_) return;
    if (focused_) focused_->setFocused(false);
    focused_ = button;
    if (focused_) focused_->setFocused(true);
}

const FocusNavigator::Target* FocusNavigator::targetOf(const Button* button) const {
    for (const Target& t : targets_)
        if (t.button == button) return &t;
    return nullptr;
}

Button* FocusNavigator::shortcutFor(Key key) const {
    // Backwards, because the last one listed is drawn on top: with Escape on both a pause button
    // and a panel's button above it, the panel's is found.
    for (auto it = shortcuts_.rbegin(); it != shortcuts_.rend(); ++it)
        if (it->key == key) return it->button;
    return nullptr;
}

// The panel's default button (the one Enter presses) when it can take the focus, else the first.
Button* FocusNavigator::firstFocus() const {
    // A shortcut's button may be off the screen or not navigable, so it has to be among the
    // targets too before it can take the focus.
    if (Button* byEnter = shortcutFor(Key::Enter); byEnter && targetOf(byEnter)) return byEnter;
    return targets_.empty() ? nullptr : targets_.front().button;
}

Button* FocusNavigator::nextInOrder(int step) const {
    if (targets_.empty()) return nullptr;
    const auto count = static_cast<int>(targets_.size());
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (targets_[static_cast<std::size_t>(i)].button == focused_) index = i;
    // The remainder of a negative number is negative in C++, hence the added count: from index 0
    // of 5 with step -1, (-1 + 5) % 5 gives 4, the last one.
    return targets_[static_cast<std::size_t>(((index + step) % count + count) % count)].button;
}

// The button ahead in the direction: the nearest of those in line with the focused one (their extents
// across the direction overlap, as buttons of one row or one column do), else the closest whose centre
// lies ahead, a sideways offset counting double.
Button* FocusNavigator::nearestTowards(glm::vec2 direction) const {
    const Target* from = targetOf(focused_);
    if (!from) return nullptr;
    // The axis at right angles to the move: Up or Down gives (1, 0), so widths decide the overlap;
    // Left or Right gives (0, 1), so heights do.
    const glm::vec2 across{std::abs(direction.y), std::abs(direction.x)};
    Button* best = nullptr;
    bool bestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets_) {
        if (t.button == focused_) continue;
        const glm::vec2 d = t.centre - from->centre;
        const float ahead = d.x * direction.x + d.y * direction.y;
        // More than one pixel ahead is needed, so tiny differences within a row do not count as up
        // or down.
        if (ahead <= 1.0f) continue;
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        const float reach = (from->half.x + t.half.x) * across.x + (from->half.y + t.half.y) * across.y;
        const bool inLine = sideways < reach;
        const float score = inLine ? ahead : ahead + 2.0f * sideways;
        // Being in line beats any score. Going right with half heights of 20, a button 200 ahead
        // and 10 aside (in line, reach 40) wins over one 60 ahead and 50 aside, though that one
        // scores only 160.
        if ((inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            bestInLine = inLine;
            bestScore = score;
            best = t.button;
        }
    }
    return best;
}

}  // namespace platform
