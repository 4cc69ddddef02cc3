#pragma once
// The browser backend: WebGL 2 drawing into the page's canvas with the desktop's renderer, the page's
// touch, mouse, keyboard and gamepads, sound through Web Audio, and the data folder kept in IndexedDB.
// The browser drives the frames; the app hands it one frame loop step per animation frame.
#include <emscripten/html5.h>

#include "platform/backend/Backend.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/web/WebAudio.h"
#include "platform/backend/web/WebInput.h"
#include "platform/backend/web/WebKeyLayout.h"
#include "platform/backend/web/WebStorage.h"

namespace platform {

class WebBackend final : public Backend {
  public:
    static constexpr const char* kCanvas = "#canvas";

    WebBackend() = default;
    ~WebBackend() override;

    // False with a one-line reason when the browser gives no WebGL 2 context.
    bool open(const BackendOptions& options, std::string& error) override;
    // The timed input first (none unless the app loads some), then the page's own devices.
    void pollEvents(InputSink& sink, RunTime now) override;
    void present(const DrawList& drawList) override;
    void submitAudio(std::span<const VoiceState> voices) override;
    glm::ivec2 screenSize() const override { return size_; }
    float pixelsPerPoint() const override { return pixelsPerPoint_; }
    bool screenshot(const std::string& png, std::string& error) override;

    // Whether the page shows its notice to turn the phone sideways: the game is laid out for a landscape
    // screen, and waits, paused as when the page is hidden, until the phone is turned.
    bool waitsForTurn();

    // What the browser said when it refused to keep the data folder, once; empty while all is well.
    std::string takeStorageProblem() { return storage_.takeProblem(); }

  private:
    void followPageSize();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    GlRenderer renderer_;
    WebAudio audio_;
    WebInput input_;
    WebKeyLayout keyLayout_;
    WebStorage storage_;
    glm::ivec2 size_{kDefaultScreenSize};
    float pixelsPerPoint_ = 1.0f;
};

}  // namespace platform
