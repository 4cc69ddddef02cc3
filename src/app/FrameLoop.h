#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/FrameClock.h"
#include "app/KeyGestureMapper.h"
#include "app/SceneSwitchNotice.h"
#include "platform/backend/Backend.h"

namespace app {

class BestRunKeeper;
class GameSession;
class ReplayViewer;
class RunRecorder;

// How a run's frames are timed and how many there are.
struct FramePacing {
    // Each frame advances the clock by this much; none: by the wall-clock time since the last frame, in
    // whole milliseconds (FrameClock).
    std::optional<float> fixedFrameSeconds;
    // The run ends after this many frames; none: when the game quits.
    std::optional<std::uint64_t> frameLimit;
    // A replay: frame i advances the clock by entry i, and the run ends after the last.
    const std::vector<float>* recordedSteps = nullptr;
    // Frames a second at most, waiting out the rest of each frame; 0: no cap. A paused game draws at most
    // kPausedFps, one in the background (unfocused, minimised) kPausedAppFps.
    int maxFramesPerSecond = 0;
    // Cap at the display's refresh rate (60 when it is not known), once the backend is open.
    bool capAtRefreshRate = false;
    // A recording watched in the window: its frames run as the viewer lets them (paused, stepped, faster or
    // slower), its input comes from the viewer's playback and the devices' events go to the viewer. The run
    // ends when the viewer closes or restarts it, or (closeAtEnd) after the last recorded frame.
    ReplayViewer* viewer = nullptr;
    bool closeAtEnd = false;
    static constexpr int kUnknownRefreshFps = 60;
    static constexpr int kPausedFps = 30;
    static constexpr int kPausedAppFps = 10;
};

// The one frame loop of the game, whichever backend runs it: the backend's events (its playback's, then its
// devices', through the keyboard's gesture keys), the world's frame, then the frame handed to the backend,
// which asks for its draw list and voices (a window at once, the headless backend only when a test
// looks).
class FrameLoop final : private platform::FrameContent {
  public:
    FrameLoop(GameSession& session, platform::Backend& backend, FramePacing pacing);
    // The frame handed to the backend goes with the loop: the backend keeps its own copy of what it shows.
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Writes the run down as it is played (optional; the recorder must outlive the loop and pass its
    // input on to input()).
    void setRecorder(RunRecorder* recorder) { recorder_ = recorder; }
    // Keeps the fastest finish of each level (optional; it must outlive the loop, and a recorder set above
    // pass its input on to the keeper's sink()).
    void setBestRunKeeper(BestRunKeeper* keeper) { keeper_ = keeper; }
    // Where the backend's events go: the keyboard's gesture keys, then the game.
    platform::InputSink& input() { return keys_; }

    // Runs frames until the game quits or the frame limit is reached.
    void run();
    // One turn of a loop that something else drives (a browser's animation frames): runs a frame once the
    // frame cap lets one come. False once the run is over, as run() would end.
    bool step();
    // One whole frame that advances the clock by `seconds`.
    void frame(float seconds);

    std::uint64_t frames() const { return frames_; }

  private:
    // The frame's lists, built from the world as the frame left it.
    const platform::DrawList& drawList() override;
    std::span<const platform::VoiceState> voices() override;

    SceneSwitchNotice notice_;
    bool over() const;
    void runViewed();
    void showViewed();
    float nextFrameSeconds();
    void waitForFrameCap();
    int frameCap() const;

    GameSession& session_;
    platform::Backend& backend_;
    FramePacing pacing_;
    platform::KeyGestureMapper keys_;
    RunRecorder* recorder_ = nullptr;
    BestRunKeeper* keeper_ = nullptr;
    FrameClock clock_;
    std::uint64_t frames_ = 0;
    std::vector<platform::VoiceState> pausedVoices_;  // a watched replay's sounds while it stands still
    glm::vec2 screen_{};                              // the screen the last frame ran on
    std::optional<std::int64_t> lastTick_;            // the wall clock at the previous frame, in nanoseconds
    std::optional<std::chrono::steady_clock::time_point> frameStart_;  // of the frame being capped
};

}  // namespace app
