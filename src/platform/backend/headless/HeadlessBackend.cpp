/*
 * Runs the game with no window or sound device. Each frame arrives either whole through
 * takeFrame() or as lists through present() and submitAudio(). A whole frame is only remembered as
 * pending; lastDrawList() and lastVoices() build its lists at the first ask and cache the result.
 * endRun() then swaps the borrowed lists for the backend's own copies.
 */
#include "platform/backend/headless/HeadlessBackend.h"

namespace platform {

HeadlessBackend::HeadlessBackend() = default;

bool HeadlessBackend::open(const BackendOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "headless screen size must be positive, got " + std::to_string(options.width) + "x" +
                std::to_string(options.height);
        return false;
    }
    size_ = {options.width, options.height};
    return true;
}

void HeadlessBackend::pollEvents(InputSink& sink, RunTime now) {
    playback_.play(now, sink);
}

void HeadlessBackend::takeFrame(FrameContent& frame) {
    drawListPending_ = &frame;
    voicesPending_ = &frame;
    ++presentedFrames_;
}

void HeadlessBackend::present(const DrawList& drawList) {
    // An older frame still pending would otherwise replace this list at the next lastDrawList().
    drawListPending_ = nullptr;
    lastDrawList_ = &drawList;
    ++presentedFrames_;
}

void HeadlessBackend::submitAudio(std::span<const VoiceState> voices) {
    voicesPending_ = nullptr;
    lastVoices_ = voices;
}

const DrawList& HeadlessBackend::lastDrawList() const {
    if (drawListPending_) {
        lastDrawList_ = &drawListPending_->drawList();
        // Clearing the pending frame makes later asks return the cached pointer instead of asking
        // the frame again.
        drawListPending_ = nullptr;
    }
    return lastDrawList_ ? *lastDrawList_ : kNothingDrawn;
}

std::span<const VoiceState> HeadlessBackend::lastVoices() const {
    if (voicesPending_) {
        lastVoices_ = voicesPending_->voices();
        voicesPending_ = nullptr;
    }
    return lastVoices_;
}

void HeadlessBackend::endRun() {
    // Called for their side effect: a pending frame must build its lists now, while it still
    // exists.
    lastDrawList();
    lastVoices();
    if (lastDrawList_ && lastDrawList_ != &keptDrawList_) {
        keptDrawList_ = *lastDrawList_;
        lastDrawList_ = &keptDrawList_;
    }
    // Skipped when the span already views keptVoices_, as on a second endRun(): a vector must not
    // be assigned from its own elements.
    if (lastVoices_.data() != keptVoices_.data()) {
        keptVoices_.assign(lastVoices_.begin(), lastVoices_.end());
        lastVoices_ = keptVoices_;
    }
}

bool HeadlessBackend::screenshot(const std::string& png, std::string& error) {
    error = "cannot write " + png + ": the headless backend draws nothing; run with a window for screenshots";
    return false;
}

}  // namespace platform
