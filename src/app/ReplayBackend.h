#pragma once
#include <cstdint>

#include "app/Recording.h"
#include "platform/backend/Backend.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace app {

// A recorded window played back without one: each poll hands the game the input the window got before
// that frame, and the screen is the size the window had, so the game cannot tell it from the window.
// Drawing and sound go to a headless backend.
class ReplayBackend final : public platform::Backend {
  public:
    explicit ReplayBackend(const Recording& recording);

    bool open(const platform::BackendOptions& options, std::string& error) override;
    void pollEvents(platform::InputSink& sink) override;
    void present(const platform::DrawList& drawList) override { headless_.present(drawList); }
    void submitAudio(std::span<const platform::VoiceState> voices) override { headless_.submitAudio(voices); }
    glm::ivec2 screenSize() const override { return screen_; }
    bool screenshot(const std::string& png, std::string& error) override {
        return headless_.screenshot(png, error);
    }
    void endRun() override { headless_.endRun(); }

  private:
    const Recording& recording_;
    platform::HeadlessBackend headless_;
    glm::ivec2 screen_;
    std::uint32_t frame_ = 0;
    std::size_t next_ = 0;
};

}  // namespace app
