/*
 * Plays keys and pad buttons as touches of a single finger. key() passes the key on, adds a menu
 * key for pad input, and on a fresh press or a release lets play() choose a gesture; this records
 * the mode but puts no finger down. update(), meant to run once a frame, puts the finger down at
 * the screen's centre and in later calls moves or lifts it according to the mode. lift() ends a
 * gesture and returns to idle.
 */
#include "app/KeyGestureMapper.h"

#include <algorithm>

namespace platform {

Key KeyGestureMapper::menuKeyOf(Key padKey) {
    switch (padKey) {
        case Key::PadUp:
        case Key::StickUp:
            return Key::Up;
        case Key::PadDown:
        case Key::StickDown:
            return Key::Down;
        case Key::PadLeft:
        case Key::StickLeft:
            return Key::Left;
        case Key::PadRight:
        case Key::StickRight:
            return Key::Right;
        case Key::PadA:
            return Key::Enter;  // held, it is also the ghost effect's hold
        case Key::PadB:
            return Key::Escape;
        default:
            return Key::Unknown;
    }
}

void KeyGestureMapper::key(Key typed, bool down, Key place) {
    out_.key(typed, down, place);
    if (const Key menu = menuKeyOf(place); menu != Key::Unknown) out_.key(menu, down, menu);
    const auto index = static_cast<std::size_t>(place);
    if (index >= held_.size() || place == Key::Unknown) return;
    // Read before the slot is overwritten. A repeated press has been passed on above, but must not
    // start its gesture again; for a toggled hold it would act as the second press.
    const bool repeat = down && held_[index];
    held_[index] = down;
    if (repeat) return;
    if (const std::optional<Control> control = controls_->controlOf(place)) play(*control, down, typed);
}

void KeyGestureMapper::play(Control control, bool down, Key typed) {
    switch (control) {
        case Control::Jump:
        case Control::Slide:
            if (!down) return;
            begin(Mode::Swipe);
            swipeDirection_ = control == Control::Jump ? -1.0f : 1.0f;
            return;
        case Control::RubLeft:
        case Control::RubRight:
            if (!down) return;
            // A rub under way keeps its finger and its queue. begin() empties the queue, so it has
            // to run before queueRub().
            if (mode_ != Mode::Rub) begin(Mode::Rub);
            queueRub(control == Control::RubLeft ? -kRubStep : kRubStep);
            return;
        case Control::Hold:
            if (controls_->holdToggles()) {
                if (!down) return;
                if (mode_ == Mode::Hold && !holdReleased_)
                    holdReleased_ = true;
                else
                    begin(Mode::Hold);
            } else if (down) {
                begin(Mode::Hold);
            } else if (mode_ == Mode::Hold) {
                // Just a mark, so a key pressed and released between two updates still touches:
                // the next update puts the finger down and the one after lifts it.
                holdReleased_ = true;
            }
            return;
        case Control::Pause:
            // Esc reaches the game already; another pause key stands for it
            if (typed != Key::Escape) out_.key(Key::Escape, down, Key::Escape);
            return;
        case Control::Count:
            return;
    }
}

// One finger at a time: a new gesture lifts the finger of the one before.
void KeyGestureMapper::begin(Mode mode) {
    // Comes first, since lift() sets the mode back to idle.
    lift();
    mode_ = mode;
    swipeStep_ = 0;
    rubQueued_ = 0;
    sinceRubPress_ = 0.0f;
    strokeDirection_ = 0.0f;
    holdReleased_ = false;
}

void KeyGestureMapper::lift() {
    if (touching_) out_.pointerUp(kPointerId, position_.x, position_.y);
    touching_ = false;
    mode_ = Mode::Idle;
}

void KeyGestureMapper::queueRub(float dx) {
    sinceRubPress_ = 0.0f;
    // A press that finds the queue full is dropped, though it has still put off the release.
    if (rubQueued_ < rubQueue_.size()) rubQueue_[rubQueued_++] = dx;
}

void KeyGestureMapper::update(float deltaSeconds) {
    if (mode_ == Mode::Idle) return;
    if (!touching_) {
        position_ = screen_ * 0.5f;
        touching_ = true;
        out_.pointerDown(kPointerId, position_.x, position_.y);
        if (mode_ == Mode::Rub) sinceRubPress_ += deltaSeconds;
        return;
    }
    switch (mode_) {
        case Mode::Swipe:
            updateSwipe();
            break;
        case Mode::Rub:
            updateRub(deltaSeconds);
            break;
        case Mode::Hold:
            if (holdReleased_) lift();
            break;
        case Mode::Idle:
            break;
    }
}

void KeyGestureMapper::rubBy(float dx) {
    position_.x = std::clamp(position_.x + dx, 0.0f, screen_.x);
    out_.pointerMove(kPointerId, position_.x, position_.y);
}

void KeyGestureMapper::updateSwipe() {
    // One move a call, and the lift in the call after the last move.
    if (swipeStep_ == kSwipeMoves.size()) {
        lift();
        return;
    }
    position_.y += swipeDirection_ * kSwipeMoves[swipeStep_++];
    out_.pointerMove(kPointerId, position_.x, position_.y);
}

// Each press's move starts its stroke in its own frame, so two presses between two frames are two moves.
void KeyGestureMapper::updateRub(float deltaSeconds) {
    if (rubQueued_ > 0) {
        const float dx = rubQueue_[0];
        // Moves the waiting presses one place forward, so they play in the order they came.
        std::copy(rubQueue_.begin() + 1, rubQueue_.begin() + static_cast<std::ptrdiff_t>(rubQueued_),
                  rubQueue_.begin());
        --rubQueued_;
        strokeDirection_ = dx < 0.0f ? -1.0f : 1.0f;
        strokeTime_ = 0.0f;
        rubBy(dx);
    } else if (strokeDirection_ != 0.0f) {
        strokeTime_ += deltaSeconds;
        if (strokeTime_ < kRubStroke) {
            const float before = position_.x;
            // The step is fixed per call and does not scale with deltaSeconds; time decides just
            // when the stroke ends.
            position_.x = std::clamp(position_.x + strokeDirection_ * kRubFollow, 0.0f, screen_.x);
            // at the screen's edge the finger stands still, which moves nothing
            if (position_.x != before) out_.pointerMove(kPointerId, position_.x, position_.y);
        } else {
            strokeDirection_ = 0.0f;
        }
    }
    sinceRubPress_ += deltaSeconds;
    // Waits for the queue to run dry, so a long frame can't cut off a waiting press; until then
    // the finger stays down between strokes.
    if (rubQueued_ == 0 && sinceRubPress_ >= kRubRelease) lift();
}

}  // namespace platform
