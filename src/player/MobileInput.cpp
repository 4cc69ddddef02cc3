/*
 * Turns pointer events into state that the runner's code can poll: `swipe` for the gesture,
 * `holding` for a still finger and `nothing` for a quick reversal of direction. A touch starts two
 * timed routines, holdingTime(), which decides that the finger is holding, and abc(), which then
 * starts the ghost effect. Lifting the finger, emptying the gauge or dragging sideways ends that
 * effect. Since the routines outlive the event that started them, they check the shared flags
 * again after their waits. Vertical swipes are also tied to a count of physics steps, so that the
 * end of a drag does not erase one too early.
 */
#include "player/MobileInput.h"

#include "player/Controls.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/CameraController.h"
#include "player/ChangeWorldTrigger.h"
#include "player/ShkalaSouls.h"
#include "player/ZuzuzeController.h"

void MobileInput::describe(platform::Schema<MobileInput>& s) {
    s.ref("camCotroller", &MobileInput::camCotroller)
        .ref("zuzuzeController", &MobileInput::zuzuzeController)
        .ref("_shkala", &MobileInput::_shkala)
        .ref("_g", &MobileInput::_g)
        .field("deltaSwipe", &MobileInput::deltaSwipe)
        .setByComponent("swipe", "start")
        .field("CD", &MobileInput::CD)
        .field("currentTime", &MobileInput::currentTime)
        .field("holding", &MobileInput::holding)
        .field("hasCollider", &MobileInput::hasCollider)
        .field("isTouch", &MobileInput::isTouch)
        .setByComponent("localEndEffect", "start")
        .setByComponent("iBeginDrag", "start")
        .field("swipeLeft", &MobileInput::swipeLeft)
        .field("swipeRight", &MobileInput::swipeRight)
        .field("nothing", &MobileInput::nothing)
        .field("inState", &MobileInput::inState)
        .ref("music", &MobileInput::music)
        .call("OffEffectAfterEndShkala", &MobileInput::OffEffectAfterEndShkala)
        .call("ghostEffectStart", &MobileInput::ghostEffectStart)
        .call("ghostEffectEnd", &MobileInput::ghostEffectEnd)
        .call("holdingTime", &MobileInput::holdingTime)
        .call("abc", &MobileInput::abc)
        .call("NothingSwipeLeft", &MobileInput::NothingSwipeLeft)
        .call("NothingSwipeRight", &MobileInput::NothingSwipeRight);
}

void MobileInput::start() {
    localEndEffect = false;
    iBeginDrag = false;
    swipe = _swipes::nothing;
    if (camCotroller) camCotroller->ghostEffectInt = 3;
}

void MobileInput::fixedUpdate() {
    ++stepsRun_;
}

void MobileInput::update() {
    // This finishes what onEndDrag() put off. A swipe recognised at step count 41 survives while
    // the count is 41 and is dropped in the first frame that finds it changed. Left and right are
    // spared, because a newer drag may have set them meanwhile.
    if (clearAfterStep_ && stepsRun_ != gestureStep_) {
        clearAfterStep_ = false;
        if (swipe == _swipes::up || swipe == _swipes::down) swipe = _swipes::nothing;
    }
    // Refreshed in every frame, so the routines use the trigger the controller holds now and not
    // one from the start of the touch.
    _g = zuzuzeController ? zuzuzeController->_g : nullptr;
    hasCollider = _g != nullptr;
    if (!holding) commandCameraOff();
    // All four conditions must hold for the lower pitch; in any other frame it goes back to
    // normal, so no separate reset is needed when an effect ends.
    if (music) music->pitch = holding && inState && localEndEffect && isTouch ? 0.9f : 1.0f;
    // This runs in every frame while the gauge is empty. The `holding` test inside keeps the
    // effect from being ended repeatedly, and clearing isTouch makes a hold still being timed come
    // to nothing.
    if (_shkala && _shkala->currentValue <= 0.0f) OffEffectAfterEndShkala();
}

void MobileInput::onPointerDown(const platform::PointerEventData&) {
    isTouch = true;
    startRoutine(holdingTime());
    // The cooldown blocks abc() but not holdingTime(). After an effect ended at 12.0 s with a CD
    // of 1, a touch at 12.5 s can still become a hold, but it starts no ghost effect.
    if (static_cast<float>(platform::Time::time) >= currentTime + CD) {
        inState = true;
        startRoutine(abc());
    }
}

void MobileInput::onPointerUp(const platform::PointerEventData&) {
    OffEffectAfterEndShkala();
}

void MobileInput::OffEffectAfterEndShkala() {
    // Must be tested before the flags are cleared below. A drag has already cleared `holding`, so
    // the release after it skips this block; endGhostEffectOnDrag() covers that case.
    if (swipe == _swipes::nothing && holding) {
        if (hasCollider && _g) _g->startRoutine(_g->WaitALittle(true));
        if (_shkala) _shkala->upingSoulShkala = false;
        startRoutine(ghostEffectEnd());
        if (inState) {
            currentTime = static_cast<float>(platform::Time::time);
            CD = 1.0f;
            inState = false;
        }
    }
    holding = false;
    isTouch = false;
    localEndEffect = false;
    nothing = false;
}

void MobileInput::onBeginDrag(const platform::PointerEventData& e) {
    holding = false;
    iBeginDrag = true;
    isTouch = false;
    const float dx = e.delta.x;
    const float dy = e.delta.y;
    // A gesture must be more vertical than horizontal, and an earlier swipe not yet cleared is not
    // replaced. Without a controller, or when it does not allow the move, no swipe is set.
    if (std::abs(dy) > std::abs(dx) && swipe == _swipes::nothing) {
        if (dy > deltaSwipe) {
            if (zuzuzeController && zuzuzeController->canJump) swipe = _swipes::up;
        } else {
            if (zuzuzeController && zuzuzeController->canPodkat) swipe = _swipes::down;
        }
        gestureStep_ = stepsRun_;
        // A clear still pending from an earlier drag would otherwise wipe the swipe just
        // recognised.
        clearAfterStep_ = false;
    }
}

void MobileInput::onDrag(const platform::PointerEventData& e) {
    const float dx = e.delta.x;
    const float dy = e.delta.y;
    if (std::abs(dx) <= std::abs(dy)) return;
    if (dx > 1.0f) {
        swipe = _swipes::right;
        swipeLeft = false;
        swipeRight = true;
        // Both routines are started, but each returns at once unless its own direction is set, so
        // one of them goes on to wait.
        startRoutine(NothingSwipeLeft());
        startRoutine(NothingSwipeRight());
    } else if (dx < -1.0f) {
        swipe = _swipes::left;
        swipeLeft = true;
        swipeRight = false;
        startRoutine(NothingSwipeLeft());
        startRoutine(NothingSwipeRight());
    } else {
        nothing = false;
        if (swipeRight || swipeLeft) {
            startRoutine(NothingSwipeLeft());
            startRoutine(NothingSwipeRight());
        }
    }
    // localEndEffect marks a hold that has not been ended yet; endGhostEffectOnDrag() clears it,
    // so further moves of the same drag do not end the effect again.
    if (localEndEffect && iBeginDrag) endGhostEffectOnDrag();
}

void MobileInput::endGhostEffectOnDrag() {
    if (_g) _g->startRoutine(_g->WaitALittle(true));
    if (_shkala) _shkala->upingSoulShkala = false;
    startRoutine(ghostEffectEnd());
    localEndEffect = false;
    iBeginDrag = false;
}

void MobileInput::onEndDrag(const platform::PointerEventData&) {
    if (camCotroller) camCotroller->ghostEffectInt = 3;
    // An unchanged step count means that no physics step has run since the swipe was recognised,
    // so update() has to clear it later.
    const bool unread = (swipe == _swipes::up || swipe == _swipes::down) && stepsRun_ == gestureStep_;
    if (unread)
        clearAfterStep_ = true;
    else
        swipe = _swipes::nothing;
    iBeginDrag = false;
    swipeLeft = false;
    swipeRight = false;
    nothing = false;
}

// A still finger holds after the player's hold time (0.2 s unless set), and the ghost effect starts
// 0.01 s after that.
platform::Routine MobileInput::holdingTime() {
    co_await platform::WaitForSeconds{ControlSettings::current().holdSeconds()};
    // The finger may have lifted or begun to drag during the wait; both clear isTouch.
    if (isTouch) {
        holding = true;
        localEndEffect = true;
    }
}

platform::Routine MobileInput::abc() {
    // The extra 0.01 s lets holdingTime() set `holding` first: with a hold time of 0.2 s it acts
    // at 0.20 and this routine at 0.21.
    co_await platform::WaitForSeconds{ControlSettings::current().holdSeconds() + 0.01f};
    if (swipe != _swipes::nothing || !holding) co_return;
    if (hasCollider && _g && gaugeValue() > 0.0f) _g->startRoutine(_g->WaitALittle(false));
    if (_shkala) _shkala->upingSoulShkala = true;
    // The gauge must hold something for the effect to start; gaugeValue() gives 0 when no gauge is
    // wired, which rules the effect out as well.
    if (gaugeValue() > 0.0f) startRoutine(ghostEffectStart());
}

platform::Routine MobileInput::ghostEffectStart() {
    setCameraStart(true);
    if (camCotroller) camCotroller->ghostEffectInt = 1;
    co_await platform::WaitForSeconds{0.2f};
    if (camCotroller) camCotroller->ghostEffectInt = 2;
}

platform::Routine MobileInput::ghostEffectEnd() {
    setCameraStart(false);
    co_await platform::WaitForSeconds{0.35f};
}

platform::Routine MobileInput::NothingSwipeLeft() {
    if (!swipeLeft) co_return;
    co_await platform::WaitForSeconds{0.3f};
    if (swipeRight) nothing = true;
}

// Mirrors NothingSwipeLeft(). A move right at 0 s and one left at 0.1 s leave swipeLeft set when
// this wait ends at 0.3 s, so the reversal is reported through `nothing`.
platform::Routine MobileInput::NothingSwipeRight() {
    if (!swipeRight) co_return;
    co_await platform::WaitForSeconds{0.3f};
    if (swipeLeft) nothing = true;
}

void MobileInput::setCameraStart(bool on) {
    if (camCotroller && camCotroller->_animator) camCotroller->_animator->setBool("Start", on);
}

float MobileInput::gaugeValue() const {
    return _shkala ? _shkala->currentValue : 0.0f;
}

SOULRUN_COMPONENT(MobileInput)
