#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/backend/InputPlayback.h"
#include "platform/backend/InputSink.h"
#include "platform/render/DrawList.h"

namespace app {

// The controls of a recording watched in the window (`soulrun play --replay FILE`): the game gets only
// the recording's input (playback()), and the viewer's own keys, mouse and game controller work the replay
// through this sink:
//   Space (pad A)                  pause and go on
//   Right, D (pad right)           while paused, one frame on
//   Up and Down (pad up and down)  faster and slower: 0.5x, 1x, 2x, 4x; the keys 1 to 4 choose one
//   R, Left, A (pad left)          from the start again
//   Escape (pad B, Start)          close
// and the bar at the foot of the window has a button for each. The frames run at the recorded steps,
// divided by the speed, against the wall clock.
class ReplayViewer final : public platform::InputSink {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::array<float, 4> kSpeeds = {0.5f, 1.0f, 2.0f, 4.0f};
    enum class Action { Restart, Pause, Step, Slower, Faster, Speed0, Speed1, Speed2, Speed3, Close };

    ReplayViewer() { shown_.reserve(); }

    platform::InputPlayback& playback() { return playback_; }

    void setSpeed(float speed);
    float speed() const { return kSpeeds[speedIndex_]; }
    bool paused() const { return paused_; }
    bool restartAsked() const { return restart_; }
    bool closeAsked() const { return close_; }
    void act(Action action);

    // Whether the next recorded frame (of `seconds`) runs now; it is taken when so.
    bool frameDue(float seconds, Clock::time_point now);
    // The replay has shown its last frame: it holds still until restarted or closed.
    void ended() { ended_ = true; }

    // The game's draw list with the bar laid over it.
    const platform::DrawList& over(const platform::DrawList& list, glm::vec2 screen, std::uint64_t frame,
                                   std::uint64_t frames);

    void pointerDown(int pointerId, float x, float y) override;
    void pointerMove(int, float, float) override {}
    void pointerUp(int, float, float) override {}
    using platform::InputSink::key;
    // By what the layout makes of the key, as the menus go (R restarts on any layout).
    void key(platform::Key key, bool down, platform::Key position) override;
    void appPause(bool) override {}
    void quitRequested() override { close_ = true; }
    void pressButton(const std::string&) override {}
    void gameSpeed(int) override {}
    void keepPrompts(bool) override {}

  private:
    struct BarButton {
        Action action;
        const char* label;
        float width;
    };
    static constexpr std::array<BarButton, 8> kButtons = {{{Action::Restart, "Restart (R)", 150.0f},
                                                           {Action::Pause, "Pause (Space)", 170.0f},
                                                           {Action::Step, "Step (Right)", 150.0f},
                                                           {Action::Speed0, "0.5x", 70.0f},
                                                           {Action::Speed1, "1x", 60.0f},
                                                           {Action::Speed2, "2x", 60.0f},
                                                           {Action::Speed3, "4x", 60.0f},
                                                           {Action::Close, "Close (Esc)", 140.0f}}};
    static constexpr float kBarHeight = 56.0f;
    glm::vec4 buttonRect(std::size_t i, glm::vec2 screen) const;

    platform::InputPlayback playback_;
    std::size_t speedIndex_ = 1;
    bool paused_ = false;
    int stepsAsked_ = 0;
    bool restart_ = false;
    bool close_ = false;
    bool ended_ = false;
    std::optional<Clock::time_point> due_;
    glm::vec2 screen_{1280.0f, 720.0f};
    platform::DrawList shown_;
    std::array<std::string, kButtons.size()> labels_;
    std::string status_;
};

}  // namespace app
