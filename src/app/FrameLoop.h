#pragma once
#include <cstdint>
#include <optional>

#include "platform/backend/Backend.h"
#include "platform/backend/KeyGestureMapper.h"

namespace app {

class GameSession;
class ScriptedInput;

// How a run's frames are timed and how many there are.
struct FramePacing {
    // Each frame advances the clock by this much; none: by the wall-clock time since the last frame.
    std::optional<float> fixedFrameSeconds;
    // The run ends after this many frames; none: when the game quits.
    std::optional<std::uint64_t> frameLimit;
};

// The one frame loop of the game, whichever backend runs it: the backend's events (through the keyboard's
// gesture keys), the input script's actions whose time has come, the world's frame, then the draw list and
// the voices handed to the backend.
class FrameLoop {
  public:
    FrameLoop(GameSession& session, platform::Backend& backend, FramePacing pacing);

    // Plays an input script into the session (optional; the script must outlive the loop).
    void setScript(ScriptedInput* script) { script_ = script; }

    // Runs frames until the game quits or the frame limit is reached.
    void run();
    // One whole frame that advances the clock by `seconds`.
    void frame(float seconds);

    std::uint64_t frames() const { return frames_; }

  private:
    float nextFrameSeconds();

    GameSession& session_;
    platform::Backend& backend_;
    FramePacing pacing_;
    platform::KeyGestureMapper keys_;
    ScriptedInput* script_ = nullptr;
    std::uint64_t frames_ = 0;
    std::optional<std::int64_t> lastTick_;  // the wall clock at the previous frame, in nanoseconds
};

}  // namespace app
