/*
 * Plays the runner by itself, feeding made-up pointer events to the touch panel's handlers. In
 * each physics step fixedUpdate() first deals with a gesture already under way, then waits out a
 * short pause, and only after that looks up the next obstacle and acts once it is near enough. A
 * swipe and a hold are never open together, because an open one makes fixedUpdate() return before
 * another can start. start() has to find the model first: without it no gesture is made.
 */
#include "arena/ArenaBot.h"

#include <algorithm>

#include "arena/ArenaBotCue.h"
#include "arena/Generator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/world/World.h"
#include "player/GenerationWORLD.h"
#include "player/MobileInput.h"
#include "player/ZuzuzeController.h"

namespace {
constexpr float kBodyHalf = TrackAhead::kBodyHalf;
// Physics steps of lead, from the gesture to the obstacle: a swipe acts in the next step.
constexpr float kJumpLead = 3.0f;
// Leads are multiplied by the runner's speed: at speed 0.25 a step up is jumped from 7 * 0.25 =
// 1.75 plus the body half away, a plain obstacle from 0.75 plus the body half.
constexpr float kStepUpLead = 7.0f;
constexpr float kSlideLead = 3.0f;
// A ghost effect opens the zone about 0.45 s after the finger goes down; this is 0.7 s of running.
constexpr float kHoldLead = 35.0f;
constexpr float kSwipePixels = 40.0f;
constexpr int kStepsBetweenGestures = 3;
constexpr int kMaxSwipeSteps = 4;
const glm::vec2 kScreenCentre{640.0f, 360.0f};
}  // namespace

void ArenaBot::describe(platform::Schema<ArenaBot>& s) {
    s.ref("mobileInput", &ArenaBot::mobileInput)
        .ref("runner", &ArenaBot::runner)
        .ref("generator", &ArenaBot::generator)
        .ref("track", &ArenaBot::track)
        .refs("blocks", &ArenaBot::blocks);
}

int ArenaBot::switchOnIn(platform::World& world) {
    int count = 0;
    for (platform::Component* c : world.components())
        if (auto* bot = dynamic_cast<ArenaBot*>(c)) {
            bot->setEnabled(true);
            ++count;
        }
    return count;
}

void ArenaBot::start() {
    if (!mobileInput || !runner)
        platform::Log::info("ArenaBot: needs mobileInput and runner on " + gameObject().path());
    if (runner) model_ = runner->gameObject().findChild("Zuzuze");
    ahead_.collectTrack(generator, track, blocks);
}

void ArenaBot::fixedUpdate() {
    if (!mobileInput || !runner || !model_) return;
    // Comes before the check for a dead runner, so a death in the middle of a swipe still gets the
    // finger lifted.
    if (swipeOpen_) {
        // the finger stays down while the runner cannot act on the gesture yet (a step up still ahead)
        const bool unread = mobileInput->swipe == _swipes::up || mobileInput->swipe == _swipes::down;
        // The count grows only while the panel still shows the swipe: three steps may wait, the
        // fourth lifts the finger either way.
        if (unread && ++swipeSteps_ < kMaxSwipeSteps) return;
        finishSwipe();
        return;
    }
    const float feetZ = model_->transform.position().z;
    if (!runner->live) {
        if (holding_) release();
        return;
    }
    if (holding_) {
        if (feetZ > holdEnd_ + 2.0f * kBodyHalf || !runner->_g) release();
        return;
    }
    if (quietSteps_ > 0) {
        --quietSteps_;
        return;
    }
    const TrackAhead::Obstacle next = ahead_.next(generator ? generator->_dynamicsBlocks : blocks, feetZ);
    if (!next.found()) return;
    // The floor keeps some lead when the runner hardly moves: at speed 0 a jump still starts 0.15
    // plus the body half ahead.
    const float speed = std::max(runner->_speed, 0.05f);
    const float distance = next.start - feetZ;
    const bool grounded = runner->_charController && runner->_charController->isGrounded();
    switch (static_cast<ArenaBotCue::Action>(next.action)) {
        case ArenaBotCue::Action::Jump:
            if (grounded && runner->canJump &&
                distance <= (next.stepUp ? kStepUpLead : kJumpLead) * speed + kBodyHalf) {
                swipe(kSwipePixels);
                ++jumps;
            }
            break;
        case ArenaBotCue::Action::Slide:
            if (grounded && runner->canPodkat && distance <= kSlideLead * speed + kBodyHalf) {
                swipe(-kSwipePixels);
                ++slides;
            }
            break;
        case ArenaBotCue::Action::Hold:
            if (runner->_g && distance <= kHoldLead * speed) {
                // Kept for the release, which is decided in later steps that do not look up the
                // obstacle again.
                holdEnd_ = next.end;
                press();
                ++holds;
            }
            break;
    }
}

// Drags the finger from the screen centre by dy, upwards when positive, and leaves it down;
// fixedUpdate() lifts it through finishSwipe().
void ArenaBot::swipe(float dy) {
    platform::PointerEventData e;
    e.position = e.pressPosition = kScreenCentre;
    mobileInput->onPointerDown(e);
    e.delta = {0.0f, dy};
    e.position += e.delta;
    mobileInput->onBeginDrag(e);
    mobileInput->onDrag(e);
    swipeOpen_ = true;
    swipeSteps_ = 0;
}

void ArenaBot::finishSwipe() {
    platform::PointerEventData e;
    e.pressPosition = kScreenCentre;
    e.position = kScreenCentre;
    mobileInput->onPointerUp(e);
    mobileInput->onEndDrag(e);
    swipeOpen_ = false;
    quietSteps_ = kStepsBetweenGestures;
}

void ArenaBot::press() {
    platform::PointerEventData e;
    e.position = e.pressPosition = kScreenCentre;
    mobileInput->onPointerDown(e);
    holding_ = true;
}

void ArenaBot::release() {
    platform::PointerEventData e;
    e.position = e.pressPosition = kScreenCentre;
    mobileInput->onPointerUp(e);
    holding_ = false;
    quietSteps_ = kStepsBetweenGestures;
}

// The gesture's end is otherwise decided in fixedUpdate(), so a finger still down is lifted here.
void ArenaBot::onDisable() {
    if (!mobileInput) return;
    if (swipeOpen_) finishSwipe();
    if (holding_) release();
}

SOULRUN_COMPONENT(ArenaBot)
