#pragma once
#include <span>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/core/DefaultScreen.h"

namespace platform {

// No window and no sound device: a fixed screen size; what would be drawn and played is kept in sight, the
// last frame's draw list and voices, so that tests can check them. A frame's lists are built only when they
// are asked for: a headless run that nobody looks at builds no draw list. Its only input is what its
// playback holds: a script, or a window's recording (whose screen sizes it takes as the window's).
class HeadlessBackend final : public Backend {
  public:
    static constexpr glm::ivec2 kDefaultSize = kDefaultScreenSize;
    HeadlessBackend();

    bool open(const BackendOptions& options, std::string& error) override;
    void pollEvents(InputSink& sink, RunTime now) override;
    // Keeps the frame; its lists are made when lastDrawList() or lastVoices() asks for them.
    void takeFrame(FrameContent& frame) override;
    void present(const DrawList& drawList) override;
    void submitAudio(std::span<const VoiceState> voices) override;
    glm::ivec2 screenSize() const override { return playback_.screen().value_or(size_); }
    bool screenshot(const std::string& png, std::string& error) override;
    // Copies the last frame's lists, which then outlive the drawing that built them (their texts still
    // point into the Text components).
    void endRun() override;

    int presentedFrames() const { return presentedFrames_; }
    // The last presented frame: the draw list and voices handed to present() and submitAudio(), or made
    // by the frame takeFrame() kept at the first ask; not copies (a frame's list is thousands of boxes), so
    // they are valid while their owner keeps them, as the game's drawing does until its next frame; after
    // endRun(), the backend's own copy.
    const DrawList& lastDrawList() const;
    std::span<const VoiceState> lastVoices() const;

  private:
    static inline const DrawList kNothingDrawn{};
    glm::ivec2 size_ = kDefaultSize;
    int presentedFrames_ = 0;
    // the kept frame whose draw list (voices) nobody has asked for yet
    mutable FrameContent* drawListPending_ = nullptr;
    mutable FrameContent* voicesPending_ = nullptr;
    mutable const DrawList* lastDrawList_ = nullptr;
    mutable std::span<const VoiceState> lastVoices_;
    DrawList keptDrawList_;
    std::vector<VoiceState> keptVoices_;
};

}  // namespace platform
