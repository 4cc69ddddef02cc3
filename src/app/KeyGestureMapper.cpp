#include "app/KeyGestureMapper.h"

#include <algorithm>

namespace platform {

// The gestures go by the key's place, so W A S D keep their shape on every layout.
void KeyGestureMapper::key(Key typed, bool down, Key key) {
    out_.key(typed, down, key);
    const auto index = static_cast<std::size_t>(key);
    if (index >= held_.size()) return;
    const bool repeat = down && held_[index];
    held_[index] = down;
    if (repeat) return;

    if (!down) {
        if (key == Key::Space && mode_ == Mode::Hold) holdReleased_ = true;
        return;
    }
    switch (key) {
        case Key::Up:
        case Key::W:
            begin(Mode::Swipe);
            swipeDirection_ = -1.0f;
            break;
        case Key::Down:
        case Key::S:
            begin(Mode::Swipe);
            swipeDirection_ = 1.0f;
            break;
        case Key::A:
        case Key::D:
            if (mode_ != Mode::Rub) begin(Mode::Rub);
            queueRub(key == Key::A ? -kRubStep : kRubStep);
            break;
        case Key::Space:
            begin(Mode::Hold);
            break;
        default:
            break;
    }
}

// One finger at a time: a new gesture lifts the finger of the one before.
void KeyGestureMapper::begin(Mode mode) {
    lift();
    mode_ = mode;
    swipeStep_ = 0;
    rubQueued_ = 0;
    sinceRubPress_ = 0.0f;
    holdReleased_ = false;
}

void KeyGestureMapper::lift() {
    if (touching_) out_.pointerUp(kPointerId, position_.x, position_.y);
    touching_ = false;
    mode_ = Mode::Idle;
}

void KeyGestureMapper::queueRub(float dx) {
    sinceRubPress_ = 0.0f;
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

void KeyGestureMapper::updateSwipe() {
    if (swipeStep_ == kSwipeMoves.size()) {
        lift();
        return;
    }
    position_.y += swipeDirection_ * kSwipeMoves[swipeStep_++];
    out_.pointerMove(kPointerId, position_.x, position_.y);
}

void KeyGestureMapper::updateRub(float deltaSeconds) {
    if (rubQueued_ > 0) {
        position_.x = std::clamp(position_.x + rubQueue_[0], 0.0f, screen_.x);
        std::copy(rubQueue_.begin() + 1, rubQueue_.begin() + static_cast<std::ptrdiff_t>(rubQueued_),
                  rubQueue_.begin());
        --rubQueued_;
        out_.pointerMove(kPointerId, position_.x, position_.y);
    }
    sinceRubPress_ += deltaSeconds;
    if (rubQueued_ == 0 && sinceRubPress_ >= kRubRelease) lift();
}

}  // namespace platform
