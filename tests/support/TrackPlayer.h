#pragma once
// Plays a story level through a device's controls as the game's bot plays it with a finger: a jump a few
// steps before a gap or a step up, a slide before a low bar, the hold kept through a world-switch zone
// and, when asked, rubs left and right in turn while the track ahead is clear. The presses are the test's
// own (a stick pushed, a key pressed), which reach the game some frames after they are made; each is let
// go a few frames later, as thumbs and fingers do.
#include <functional>

#include <gtest/gtest.h>

#include "arena/TrackAhead.h"

class ArenaBot;
class ZuzuzeController;

namespace platform {
class World;
}

namespace test {

class TrackPlayer {
  public:
    enum class Move { Jump, Slide, Hold, RubLeft, RubRight };
    // Presses (true) or lets go of (false) the control of a move.
    using Press = std::function<void(Move, bool)>;

    // `leadFrames`: how many frames after it is made a press reaches the game.
    TrackPlayer(platform::World& world, Press press, std::function<void()> nextFrame, float leadFrames);

    bool ready() const;
    ZuzuzeController& runner() const;
    // Rub presses to give while the track ahead is clear and no zone is near (none unless asked).
    void rubFor(int presses) { rubsLeft_ = presses; }

    // One frame of play.
    void frame();
    // Plays until `finished`, for `seconds` of frames at the most: fails when the runner dies or time runs
    // out first.
    testing::AssertionResult playUntil(const std::function<bool()>& finished, float seconds,
                                       float frameSeconds);

    int jumps = 0, slides = 0, holds = 0, rubs = 0;
    // The runner's highest speed so far, in displacement a physics step.
    float topSpeed = 0.0f;

  private:
    void pressFor(Move move, int frames);
    void letGo();

    Press press_;
    std::function<void()> nextFrame_;
    float lead_;
    ArenaBot* bot_ = nullptr;
    TrackAhead ahead_;
    Move pressed_ = Move::Jump;
    int releaseIn_ = 0;
    int quiet_ = 0;
    bool holding_ = false;
    float holdEnd_ = 0.0f;
    int rubsLeft_ = 0;
    bool rubLeftNext_ = true;
};

}  // namespace test
