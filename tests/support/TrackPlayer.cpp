/*
 * Reads the track from the scene's ArenaBot, and in each frame gives at most one new press before
 * letting the test's own callback run the game. The counters releaseIn_ and quiet_ and the flag
 * holding_ keep moves from overlapping. ready() must be true before runner(), frame() or
 * playUntil() is called, since they use the bot and its runner unchecked.
 */
#include "support/TrackPlayer.h"

#include <algorithm>

#include "arena/ArenaBot.h"
#include "arena/ArenaBotCue.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"

namespace test {

namespace {
// Physics steps ahead of an obstacle's start at which a rub no longer begins: the rub's finger stays down
// a third of a second after the last press.
constexpr float kRubClearSteps = 60.0f;
}  // namespace

// The track is collected once, here, so the level must be loaded before this object is made. With
// no ArenaBot in the world bot_ stays null, and ready() tells of it.
TrackPlayer::TrackPlayer(platform::World& world, Press press, std::function<void()> nextFrame,
                         float leadFrames)
    : press_(std::move(press)), nextFrame_(std::move(nextFrame)), lead_(leadFrames) {
    for (platform::Component* c : world.components())
        if (auto* bot = dynamic_cast<ArenaBot*>(c)) bot_ = bot;
    if (bot_) ahead_.collectTrack(bot_->generator, bot_->track, bot_->blocks);
}

bool TrackPlayer::ready() const {
    return bot_ && bot_->runner;
}

ZuzuzeController& TrackPlayer::runner() const {
    return *bot_->runner;
}

void TrackPlayer::frame() {
    ZuzuzeController& runner = *bot_->runner;
    const float feetZ = runner.gameObject().findChild("Zuzuze")->transform.position().z;
    topSpeed = std::max(topSpeed, runner._speed);
    // A press of 3 frames is seen by three calls of nextFrame_, then let go before the fourth.
    if (releaseIn_ > 0 && --releaseIn_ == 0) letGo();
    // Checked before the return for a dead runner, so that a hold is let go even when the runner
    // dies in it.
    if (holding_ && (feetZ > holdEnd_ + 2.0f * TrackAhead::kBodyHalf || !runner._g || !runner.live)) {
        press_(Move::Hold, false);
        holding_ = false;
        quiet_ = 3;
    }
    if (holding_ || releaseIn_ > 0 || !runner.live) return nextFrame_();
    // After a release three frames pass with no press, so the game can see the control at rest
    // before the next one.
    if (quiet_ > 0 && quiet_-- > 0) return nextFrame_();
    const TrackAhead::Obstacle next = ahead_.next(bot_->blocks, feetZ);
    // The floor keeps the distances below from shrinking to nothing while the runner stands still.
    const float speed = std::max(runner._speed, 0.05f);
    const float distance = next.start - feetZ;
    // Distances are steps times speed. At speed 0.2 with a lead of 4, a jump over a gap starts (3
    // + 4) * 0.2 = 1.4 before it, and one onto a step up (7 + 4) * 0.2 = 2.2, each plus kBodyHalf.
    const bool grounded = runner._charController && runner._charController->isGrounded();
    if (next.action == static_cast<int>(ArenaBotCue::Action::Jump) && grounded && runner.canJump &&
        distance <= ((next.stepUp ? 7.0f : 3.0f) + lead_) * speed + TrackAhead::kBodyHalf) {
        pressFor(Move::Jump, 3);
        ++jumps;
    } else if (next.action == static_cast<int>(ArenaBotCue::Action::Slide) && grounded && runner.canPodkat &&
               distance <= (3.0f + lead_) * speed + TrackAhead::kBodyHalf) {
        pressFor(Move::Slide, 3);
        ++slides;
    } else if (next.action == static_cast<int>(ArenaBotCue::Action::Hold) && runner._g &&
               distance <= 35.0f * speed) {
        press_(Move::Hold, true);
        holding_ = true;
        // Kept because the track is not asked again until the hold is let go.
        holdEnd_ = next.end;
        ++holds;
    } else if (rubsLeft_ > 0 && grounded && !runner._g &&
               (!next.found() || distance > (kRubClearSteps + lead_) * speed)) {
        pressFor(rubLeftNext_ ? Move::RubLeft : Move::RubRight, 2);
        rubLeftNext_ = !rubLeftNext_;
        --rubsLeft_;
        ++rubs;
    }
    nextFrame_();
}

testing::AssertionResult TrackPlayer::playUntil(const std::function<bool()>& finished, float seconds,
                                                float frameSeconds) {
    const ZuzuzeController& runner = *bot_->runner;
    // The goal is tested before the runner's life, so reaching it counts even if the runner died
    // in that same frame.
    for (int i = 0; i < static_cast<int>(seconds / frameSeconds) && !finished(); ++i) {
        if (!runner.live)
            return testing::AssertionFailure()
                   << "the runner died at z " << runner.gameObject().transform.position().z << " after "
                   << jumps << " jumps, " << slides << " slides, " << holds << " holds, " << rubs << " rubs";
        frame();
    }
    if (!finished()) return testing::AssertionFailure() << "not there after " << seconds << " s";
    return testing::AssertionSuccess();
}

void TrackPlayer::pressFor(Move move, int frames) {
    press_(move, true);
    pressed_ = move;
    releaseIn_ = frames;
}

void TrackPlayer::letGo() {
    press_(pressed_, false);
    quiet_ = 3;
}

}  // namespace test
