/*
 * Ties the window, renderer, sound and input together behind the Backend interface. open() starts
 * them in order of need, pollEvents() feeds scripted and real input to the same sink, and
 * present() draws, optionally captures, and swaps.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include "platform/core/Log.h"

namespace platform {

SdlBackend::~SdlBackend() {
    setKeyLabeller(nullptr);
}

bool SdlBackend::open(const BackendOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (!window_.open(options, error)) return false;
    // The renderer's GL calls need the context that comes with the window.
    if (!renderer_.init(options.contentDir, error)) return false;
    input_.openControllers(options.configDir);
    setKeyLabeller(&SdlInput::layoutLabel);
    input_.setSizes(window_.windowSize(), window_.drawableSize());
    captureFrames_ = options.captureFrames;
    if (options.audio) {
        std::string soundError;
        if (!audio_.open(options.contentDir, soundError))
            Log::warning(soundError + "; playing without sound");
    }
    return true;
}

void SdlBackend::pollEvents(InputSink& sink, RunTime now) {
    playback_.play(now, sink);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id() &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            // Sizes are refreshed before the event goes on, so that later pointer positions scale
            // to the new window.
            window_.refreshSize();
            input_.setSizes(window_.windowSize(), window_.drawableSize());
        }
        input_.handle(event, sink);
    }
}

void SdlBackend::present(const DrawList& drawList) {
    if (!window_.isOpen()) return;
    renderer_.render(drawList, window_.drawableSize());
    // Captured before the swap, after which the back buffer's contents are undefined. This costs a
    // readback every frame, hence the option.
    if (captureFrames_) capture_.capture(window_.drawableSize());
    window_.swap();
}

void SdlBackend::submitAudio(std::span<const VoiceState> voices) {
    audio_.submit(voices);
}

bool SdlBackend::screenshot(const std::string& png, std::string& error) {
    if (!captureFrames_) {
        error = "cannot write " + png + ": the window was opened without frame capture";
        return false;
    }
    return capture_.writePng(png, error);
}

}  // namespace platform
