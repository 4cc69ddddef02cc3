#pragma once
// The desktop backend: an SDL window with GL drawing, the sound device and mouse, touch, keyboard
// and game-controller input.
#include "platform/backend/Backend.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/sdl/FrameCapture.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace platform {

class SdlBackend final : public Backend {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;

    // A missing sound device is not an error: the game plays silent after one warning in the log.
    bool open(const BackendOptions& options, std::string& error) override;
    void pollEvents(InputSink& sink, RunTime now) override;
    void present(const DrawList& drawList) override;
    void submitAudio(std::span<const VoiceState> voices) override;
    glm::ivec2 screenSize() const override { return window_.drawableSize(); }
    int refreshRate() const override { return window_.refreshRate(); }
    // Needs the backend opened with captureFrames.
    bool screenshot(const std::string& png, std::string& error) override;

    GlRenderer& renderer() { return renderer_; }

  private:
    // Declared first so that the GL objects below go before the context does.
    SdlWindow window_;
    GlRenderer renderer_;
    SdlAudio audio_;
    SdlInput input_;
    FrameCapture capture_;
    bool captureFrames_ = false;
};

}  // namespace platform
