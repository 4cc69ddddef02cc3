#pragma once
#include "platform/backend/Backend.h"

namespace platform {

// No window and no sound device: a fixed screen size, and drawing and audio go nowhere.
// Scripted runs feed their input into the world directly, so polling yields nothing.
class HeadlessBackend final : public Backend {
  public:
    static constexpr glm::ivec2 kDefaultSize{1280, 720};

    bool open(const BackendOptions& options, std::string& error) override;
    void pollEvents(InputSink& sink) override;
    void present(const DrawList& drawList) override;
    void submitAudio(std::span<const VoiceState> voices) override;
    glm::ivec2 screenSize() const override { return size_; }
    bool screenshot(const std::string& png, std::string& error) override;

    int presentedFrames() const { return presentedFrames_; }

  private:
    glm::ivec2 size_ = kDefaultSize;
    int presentedFrames_ = 0;
};

}  // namespace platform
