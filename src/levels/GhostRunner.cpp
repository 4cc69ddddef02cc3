/*
 * Records the current run as evenly timed samples while a ghost replays an earlier track, both on
 * the one clock `clock_`. `awake` prepares the storage, `start` takes the sample at time zero and
 * looks for a best run to follow, and `lateUpdate` does the rest in a fixed order: clock, samples,
 * checkpoints, ghost, time difference. Crossing the finish stops the clock and the recording, and
 * shows the final difference when there is a track to compare with.
 */
#include "levels/GhostRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/CheckPointSystem.h"
#include "common/Timer.h"
#include "levels/LevelFinish.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"
#include "progression/BestRuns.h"

void GhostRunner::describe(platform::Schema<GhostRunner>& s) {
    s.ref("runnerModel", &GhostRunner::runnerModel)
        .ref("runnerAnimator", &GhostRunner::runnerAnimator)
        .ref("ghost", &GhostRunner::ghost)
        .ref("ghostAnimator", &GhostRunner::ghostAnimator)
        .ref("timer", &GhostRunner::timer)
        .ref("checkPoints", &GhostRunner::checkPoints)
        .ref("difference", &GhostRunner::difference)
        .field("aheadColor", &GhostRunner::aheadColor)
        .field("behindColor", &GhostRunner::behindColor)
        .field("differenceSeconds", &GhostRunner::differenceSeconds)
        .field("animationStates", &GhostRunner::animationStates)
        .field("capacityMinutes", &GhostRunner::capacityMinutes);
}

void GhostRunner::awake() {
    // The extra one is the sample at time zero: 60 s sampled every 0.5 s would need 121.
    const double samples = std::ceil(capacityMinutes * 60.0 / GhostTrack::defaultSampleSeconds) + 1.0;
    // `capture` stops at this capacity, so the reservation is also the limit on a recording's
    // length, and the sample list never has to grow during a run.
    captured_.samples.reserve(
        static_cast<std::size_t>(std::clamp(samples, 1.0, static_cast<double>(GhostTrack::maxSamples))));
    captured_.checkpoints.reserve(GhostTrack::maxCheckpoints);
    captured_.states = animationStates;
    if (captured_.states.empty()) captured_.states.push_back("");
    if (captured_.states.size() > GhostTrack::maxStates) captured_.states.resize(GhostTrack::maxStates);
    if (ghost) ghost->setActive(false);
    if (difference) difference->gameObject().setActive(false);
}

void GhostRunner::start() {
    platform::SceneManager* scenes = world().scenes();
    captured_.scene = scenes ? scenes->activeSceneNumber() : -1;
    if (runnerModel) {
        lastPosition_ = runnerModel->transform.position();
        captured_.samples.push_back({lastPosition_, stateIndex(), GhostTrack::speedCode(1.0f)});
        capturing_ = true;
    }
    // A track given through `follow` before the start is kept; the stored best run is read only
    // when there is none.
    if (shown_.empty() && scenes && BestRuns::ghostShown())
        if (auto best = BestRuns::readTrack(scenes->activeSceneName())) follow(std::move(*best));
}

void GhostRunner::follow(GhostTrack track) {
    shown_ = std::move(track);
    // Stands for no state yet, so that `moveGhost` starts the new track's animation even if its
    // index equals the last one of the track before.
    ghostState_ = 0xff;
    if (ghost) ghost->setActive(!shown_.empty());
    moveGhost();
}

void GhostRunner::onEnable() {
    LevelFinish::crossed.subscribe(this, &GhostRunner::onFinish);
}

void GhostRunner::onDisable() {
    // `crossed` is static and does not belong to this object, so the subscription made in
    // `onEnable` must be taken back here.
    LevelFinish::crossed.unsubscribe(this, &GhostRunner::onFinish);
}

void GhostRunner::onFinish() {
    // Only the first crossing counts; a second one would overwrite the finish time.
    if (finished_) return;
    finished_ = true;
    captured_.finishSeconds = clock_;
    if (!shown_.empty()) showDifference(clock_ - shown_.finishSeconds);
}

bool GhostRunner::clockRuns() const {
    // The clock also stops when the timer reports the run as over; with no timer wired, only the
    // finish stops it.
    return !finished_ && !(timer && timer->loseORwin);
}

void GhostRunner::lateUpdate() {
    // Must come first: the steps below all measure by this frame's time, and `capture` compares it
    // with `lastClock_` from the frame before.
    if (clockRuns()) clock_ += platform::Time::deltaTime;
    capture();
    captureCheckpoints();
    moveGhost();
    hideDifferenceWhenDue();
}

std::uint8_t GhostRunner::stateIndex() const {
    if (!runnerAnimator) return 0;
    const std::string& playing = runnerAnimator->currentState();
    for (std::size_t i = 0; i < captured_.states.size(); ++i)
        if (captured_.states[i] == playing) return static_cast<std::uint8_t>(i);
    // A state that is not in the list is recorded as the first one, which exists because `awake`
    // never leaves the list empty.
    return 0;
}

// A sample falls every sampleSeconds of the clock; one that falls between two frames lies on the line
// between where the model was at the two.
void GhostRunner::capture() {
    if (!capturing_ || finished_ || !runnerModel) return;
    const glm::vec3 position = runnerModel->transform.position();
    const std::uint8_t state = stateIndex();
    const std::uint8_t speed = GhostTrack::speedCode(runnerAnimator ? runnerAnimator->speed : 1.0f);
    const float step = captured_.sampleSeconds;
    // The number of samples gives the time of the next one, so a long frame may add several and a
    // short one none.
    while (static_cast<float>(captured_.samples.size()) * step <= clock_) {
        if (captured_.samples.size() == captured_.samples.capacity()) {
            capturing_ = false;  // too long a run to keep
            return;
        }
        const float at = static_cast<float>(captured_.samples.size()) * step;
        const float span = clock_ - lastClock_;
        // How far the sample lies between the two frames. With frames at 0.25 s and 0.35 s, a
        // sample due at 0.3 s gets t 0.5, the midpoint of the two positions. The fallback to 1
        // avoids dividing by zero when the clock has not moved.
        const float t = span > 0.0f ? (at - lastClock_) / span : 1.0f;
        captured_.samples.push_back({lastPosition_ + (position - lastPosition_) * t, state, speed});
    }
    lastClock_ = clock_;
    lastPosition_ = position;
}

void GhostRunner::captureCheckpoints() {
    if (!checkPoints || finished_) return;
    std::size_t reached = 0;
    // Only the number of flags set matters, not which ones: times are stored in the order of
    // reaching, so entry i is the i-th checkpoint reached. Several reached in one frame get the
    // same time.
    for (bool flag : checkPoints->boolCheckPoints) reached += flag ? 1 : 0;
    while (captured_.checkpoints.size() < reached &&
           captured_.checkpoints.size() < GhostTrack::maxCheckpoints)
        captured_.checkpoints.push_back(clock_);
    if (shown_.empty()) return;
    while (differencesShown_ < reached) {
        // Counted even when the followed track has no time for this checkpoint, so the loop ends
        // and each checkpoint is compared once.
        const std::size_t i = differencesShown_++;
        if (i < shown_.checkpoints.size()) showDifference(clock_ - shown_.checkpoints[i]);
    }
}

void GhostRunner::moveGhost() {
    if (shown_.empty() || !ghost) return;
    ghost->transform.setPosition(shown_.positionAt(clock_));
    const GhostTrack::Sample* sample = shown_.sampleAt(clock_);
    if (!ghostAnimator || !sample) return;
    ghostAnimator->speed = GhostTrack::speedOf(sample->speed);
    // Played only on a change of state; calling it for every frame would keep asking for the
    // animation already running.
    if (sample->state != ghostState_) {
        ghostState_ = sample->state;
        ghostAnimator->play(shown_.states[ghostState_]);
    }
}

void GhostRunner::showDifference(float seconds) {
    if (!difference) return;
    // tenths, as the HUD shows them: a run a twentieth ahead shows "-0.1 s"
    const double tenths = std::round(static_cast<double>(seconds) * 10.0) / 10.0;
    // Decided after rounding, so sign and colour agree with the digits: 0.04 s ahead rounds to
    // zero and shows "+0.0 s" in the behind colour.
    const bool ahead = tenths < 0.0;
    std::snprintf(differenceText_, sizeof differenceText_, "%c%.1f s", ahead ? '-' : '+', std::fabs(tenths));
    difference->text = differenceText_;
    difference->color = ahead ? aheadColor : behindColor;
    difference->gameObject().setActive(true);
    differenceLeft_ = differenceSeconds;
}

void GhostRunner::hideDifferenceWhenDue() {
    // Below zero means that no difference is waiting to be hidden.
    if (differenceLeft_ < 0.0f) return;
    // Unscaled time lets the text disappear on schedule even while the game's time is slowed or
    // stopped.
    differenceLeft_ -= platform::Time::unscaledDeltaTime;
    if (differenceLeft_ < 0.0f && difference) difference->gameObject().setActive(false);
}

SOULRUN_COMPONENT(GhostRunner)
