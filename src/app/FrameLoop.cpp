#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/BestRunKeeper.h"
#include "app/GameSession.h"
#include "app/ReplayViewer.h"
#include "app/RunRecorder.h"
#include "app/StopSignals.h"
#include "platform/core/Time.h"

namespace app {

namespace {
constexpr std::size_t kPausedVoices = 256;
}  // namespace

FrameLoop::FrameLoop(GameSession& session, platform::Backend& backend, FramePacing pacing)
    : session_(session), backend_(backend), pacing_(pacing), keys_(session) {
    // a script's key in the first frame starts its gesture at the centre of the screen the run has
    keys_.setScreenSize(backend_.screenSize());
    if (pacing_.viewer) pausedVoices_.reserve(kPausedVoices);
}

FrameLoop::~FrameLoop() {
    backend_.endRun();
}

bool FrameLoop::over() const {
    if (pacing_.viewer && (pacing_.viewer->closeAsked() || pacing_.viewer->restartAsked())) return true;
    const bool stepsDone = pacing_.recordedSteps && frames_ >= pacing_.recordedSteps->size();
    return session_.quitting() || StopSignals::received() ||
           (pacing_.frameLimit && frames_ >= *pacing_.frameLimit) ||
           (stepsDone && (!pacing_.viewer || pacing_.closeAtEnd));
}

void FrameLoop::run() {
    if (pacing_.viewer) return runViewed();
    while (!over()) {
        frame(nextFrameSeconds());
        waitForFrameCap();
    }
}

bool FrameLoop::step() {
    if (over()) return false;
    const int cap = frameCap();
    const auto now = std::chrono::steady_clock::now();
    if (cap > 0 && frameStart_) {
        const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / cap));
        // a turn that comes a little early (the display's beat is not the cap's) still draws
        const auto due = *frameStart_ + interval - std::chrono::milliseconds(2);
        if (now < due) return true;
        frameStart_ = std::max(*frameStart_ + interval, now - interval);
    } else {
        frameStart_ = now;
    }
    frame(nextFrameSeconds());
    return !over();
}

// A watched replay: a recorded frame runs when the viewer says it is due; between, the window answers the
// viewer's keys and, while the replay stands still, shows the frame it stands on with its sound paused.
void FrameLoop::runViewed() {
    ReplayViewer& viewer = *pacing_.viewer;
    const std::vector<float>& steps = *pacing_.recordedSteps;
    while (!over()) {
        if (frames_ >= steps.size()) viewer.ended();
        if (frames_ < steps.size() && viewer.frameDue(steps[frames_], std::chrono::steady_clock::now())) {
            frame(steps[frames_]);
            continue;
        }
        backend_.pollEvents(viewer, {frames_, session_.elapsed()});
        if (viewer.paused() || frames_ >= steps.size()) showViewed();
        std::this_thread::sleep_for(std::chrono::milliseconds(viewer.paused() ? 15 : 1));
    }
}

void FrameLoop::showViewed() {
    backend_.present(drawList());
    pausedVoices_.clear();
    for (platform::VoiceState voice : voices()) {
        voice.paused = true;
        if (pausedVoices_.size() < pausedVoices_.capacity()) pausedVoices_.push_back(voice);
    }
    backend_.submitAudio(pausedVoices_);
}

int FrameLoop::frameCap() const {
    int cap = pacing_.maxFramesPerSecond;
    if (cap <= 0) return 0;
    if (session_.appPaused()) return std::min(cap, FramePacing::kPausedAppFps);
    if (platform::Time::timeScale == 0.0f) return std::min(cap, FramePacing::kPausedFps);
    return cap;
}

// Without vsync a window draws as fast as it can, for nothing but heat: each frame waits out its share of
// a second at the cap.
void FrameLoop::waitForFrameCap() {
    const int cap = frameCap();
    if (cap <= 0) {
        frameStart_.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / cap));
    const auto due = frameStart_ ? *frameStart_ + interval : now;
    if (due > now) std::this_thread::sleep_until(due);
    // a frame that ran late starts the next one's count afresh rather than rushing to catch up
    frameStart_ = std::max(due, now);
}

float FrameLoop::nextFrameSeconds() {
    if (pacing_.recordedSteps) return (*pacing_.recordedSteps)[frames_];
    if (pacing_.fixedFrameSeconds) return *pacing_.fixedFrameSeconds;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t last = lastTick_.value_or(now);
    lastTick_ = now;
    return clock_.step(static_cast<double>(now - last) * 1e-9);
}

void FrameLoop::frame(float seconds) {
    const platform::RunTime now{frames_, session_.elapsed()};
    platform::InputSink& head = recorder_ ? static_cast<platform::InputSink&>(*recorder_)
                                : keeper_ ? keeper_->sink()
                                          : keys_;
    if (pacing_.viewer) {
        // the recording's input reaches the game; the viewer's own devices work the replay
        pacing_.viewer->playback().play(now, head);
        backend_.pollEvents(*pacing_.viewer, now);
    } else {
        backend_.pollEvents(head, now);
    }
    const glm::vec2 screen = backend_.screenSize();
    if (screen != session_.screen()) {
        if (recorder_) recorder_->screen(screen);
        if (keeper_) keeper_->screen(screen);
        session_.setScreen(screen);
    }
    keys_.setScreenSize(screen);
    session_.setPixelsPerPoint(backend_.pixelsPerPoint());
    // the step is in the file before the frame runs, so a frame that crashes the game is replayed too
    if (recorder_) recorder_->frame(seconds);
    if (keeper_) keeper_->frame(seconds);
    keys_.update(seconds);
    session_.frame(seconds);
    if (keeper_) keeper_->afterFrame();
    notice_.update(session_.scenes().lastError(), session_.elapsed());
    screen_ = screen;
    backend_.takeFrame(*this);
    ++frames_;
}

const platform::DrawList& FrameLoop::drawList() {
    const platform::DrawList& list =
        notice_.over(session_.drawing().build(session_.world(), screen_), screen_);
    if (!pacing_.viewer) return list;
    return pacing_.viewer->over(list, screen_, frames_,
                                pacing_.recordedSteps ? pacing_.recordedSteps->size() : 0);
}

std::span<const platform::VoiceState> FrameLoop::voices() {
    return session_.drawing().voices(session_.world());
}

}  // namespace app
