#include "app/FrameLoop.h"

#include <chrono>

#include "app/GameSession.h"
#include "app/RunRecorder.h"
#include "app/ScriptedInput.h"

namespace app {

FrameLoop::FrameLoop(GameSession& session, platform::Backend& backend, FramePacing pacing)
    : session_(session), backend_(backend), pacing_(pacing), keys_(session) {}

void FrameLoop::run() {
    while (!session_.quitting() && (!pacing_.frameLimit || frames_ < *pacing_.frameLimit) &&
           (!pacing_.recordedSteps || frames_ < pacing_.recordedSteps->size()))
        frame(nextFrameSeconds());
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
    if (recorder_) {
        backend_.pollEvents(*recorder_);
    } else {
        backend_.pollEvents(keys_);
    }
    const glm::vec2 screen = backend_.screenSize();
    if (screen != session_.screen()) {
        if (recorder_) recorder_->screen(screen);
        session_.setScreen(screen);
    }
    keys_.setScreenSize(screen);
    if (script_) script_->feed(session_, session_.elapsed());
    // the step is in the file before the frame runs, so a frame that crashes the game is replayed too
    if (recorder_) recorder_->frame(seconds);
    keys_.update(seconds);
    session_.frame(seconds);
    backend_.present(session_.drawing().build(session_.world(), screen));
    backend_.submitAudio(session_.drawing().voices(session_.world()));
    ++frames_;
}

}  // namespace app
