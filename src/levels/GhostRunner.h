#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "progression/GhostTrack.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class GameObject;
class Text;
}  // namespace platform

class CheckPointSystem;
class Timer;

// The race against the player's fastest finish of a level. It keeps the level's clock (the run timer's
// time: it stands still while the game is paused, the runner is dead and after the finish; the scaled time
// where a level has no timer, as the training), and every frame it
// - writes down where the runner's model is, which animation state it plays and the clock at each
//   checkpoint reached (the track the level keeps when this run finishes faster than the last best), and
// - when a best run is kept and the ghost is switched on, moves the ghost, a translucent copy of the model
//   with no body and no sound, to where the best run's model was at the same clock, playing the same state,
//   and at each checkpoint and at the finish shows on the HUD how far ahead ("-0.8 s", `aheadColor`) or
//   behind ("+1.2 s", `behindColor`) of it the run is, for `differenceSeconds`.
// Nothing of the game reads the ghost: a run plays the same with it or without.
class GhostRunner : public platform::Component {
  public:
    static void describe(platform::Schema<GhostRunner>& s);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    // The level's clock, in seconds.
    float clock() const { return clock_; }
    bool finished() const { return finished_; }
    // This run's track so far (its finishSeconds set once finished); empty samples past the capacity.
    const GhostTrack& captured() const { return captured_; }
    bool capturedWhole() const { return capturing_ || finished_; }
    // The best run followed, or null.
    const GhostTrack* shown() const { return shown_.empty() ? nullptr : &shown_; }
    // Shows the best run's track (loaded from the data folder at start; tests give one).
    void follow(GhostTrack track);

    platform::GameObject* runnerModel = nullptr;
    platform::Animator* runnerAnimator = nullptr;
    platform::GameObject* ghost = nullptr;
    platform::Animator* ghostAnimator = nullptr;
    Timer* timer = nullptr;
    CheckPointSystem* checkPoints = nullptr;
    platform::Text* difference = nullptr;
    glm::vec4 aheadColor{0.3f, 0.95f, 0.4f, 1.0f};
    glm::vec4 behindColor{1.0f, 0.35f, 0.3f, 1.0f};
    float differenceSeconds = 2.5f;
    // The runner's animation states the track names (the ghost's controller has the same ones).
    std::vector<std::string> animationStates;
    // How long a run may be and still be kept.
    float capacityMinutes = 20.0f;

  private:
    void onFinish();
    bool clockRuns() const;
    void capture();
    void captureCheckpoints();
    std::uint8_t stateIndex() const;
    void moveGhost();
    void showDifference(float seconds);
    void hideDifferenceWhenDue();

    float clock_ = 0.0f;
    bool finished_ = false;
    bool capturing_ = false;
    float lastClock_ = 0.0f;
    glm::vec3 lastPosition_{0.0f};
    GhostTrack captured_;
    GhostTrack shown_;
    std::uint8_t ghostState_ = 0xff;
    std::size_t differencesShown_ = 0;
    float differenceLeft_ = -1.0f;
    char differenceText_[24] = {};
};
