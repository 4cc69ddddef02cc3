#pragma once
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/core/DefaultScreen.h"

namespace platform {

// No window and no sound device: a fixed screen size; what would be drawn and played is kept, the last
// frame's draw list and voices, so that tests can check them. Scripted runs feed their input into the game
// directly, so polling yields nothing.
class HeadlessBackend final : public Backend {
  public:
    static constexpr glm::ivec2 kDefaultSize = kDefaultScreenSize;
    HeadlessBackend();

    bool open(const BackendOptions& options, std::string& error) override;
    void pollEvents(InputSink& sink) override;
    void present(const DrawList& drawList) override;
    void submitAudio(std::span<const VoiceState> voices) override;
    glm::ivec2 screenSize() const override { return size_; }
    bool screenshot(const std::string& png, std::string& error) override;

    int presentedFrames() const { return presentedFrames_; }
    // The last presented frame. Its texts point into the Text components, as the presented list's did.
    const DrawList& lastDrawList() const { return lastDrawList_; }
    const std::vector<VoiceState>& lastVoices() const { return lastVoices_; }

  private:
    glm::ivec2 size_ = kDefaultSize;
    int presentedFrames_ = 0;
    // copied into the same containers every frame: after the first frames, keeping them allocates nothing
    DrawList lastDrawList_;
    std::vector<VoiceState> lastVoices_;
};

}  // namespace platform
