/*
 * Joins a page's canvas, input, sound and storage to the game's backend calls. Opening makes the
 * WebGL 2 context current before the renderer starts, then begins listening for input. Polling
 * first fits the canvas to the page, and presenting draws at the size found there.
 */
#include "platform/backend/web/WebBackend.h"

#include <emscripten.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

WebBackend::~WebBackend() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebBackend::open(const BackendOptions& options, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    // Failure comes back as zero or a negative code, so only a positive handle is a context.
    if (context_ <= 0) {
        error = "this browser gives the page no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    followPageSize();
    if (!renderer_.init(options.contentDir, error)) return false;
    input_.listen(kCanvas, storage_);
    keyLayout_.listen();
    // Sound is optional: without it open still succeeds.
    if (options.audio) {
        std::string soundError;
        if (!audio_.open(options.contentDir, soundError))
            Log::warning(soundError + "; playing without sound");
    }
    return true;
}

// The canvas fills the page: its drawing buffer follows the size the page gives it, in device pixels.
void WebBackend::followPageSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    // A canvas with no measurable size keeps its last size and scale, which also keeps zero out of
    // the divisions below.
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
        cssWidth < 1.0 || cssHeight < 1.0)
        return;
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 size{static_cast<int>(std::lround(cssWidth * ratio)),
                          static_cast<int>(std::lround(cssHeight * ratio))};
    // Taken from the rounded size, not the ratio: 333 units at 1.5 round to 500 pixels, and
    // 500/333 puts the far edge exactly on the buffer's edge.
    input_.setScale(glm::vec2(static_cast<float>(size.x / cssWidth), static_cast<float>(size.y / cssHeight)));
    pixelsPerPoint_ = static_cast<float>(ratio);
    // Setting a canvas's size clears it, even to the same value, so it is done only on a change.
    if (size == size_) return;
    size_ = size;
    emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
}

bool WebBackend::waitsForTurn() {
    // A page that defines no such function counts as not waiting.
    const bool upright =
        EM_ASM_INT({ return Module["waitsForTurn"] && Module["waitsForTurn"]() ? 1 : 0; }) != 0;
    input_.upright(upright);
    return upright;
}

void WebBackend::pollEvents(InputSink& sink, RunTime now) {
    followPageSize();
    keyLayout_.update();
    playback_.play(now, sink);
    input_.poll(sink);
}

void WebBackend::present(const DrawList& drawList) {
    if (context_ <= 0) return;
    renderer_.render(drawList, size_);
    storage_.update();
}

void WebBackend::submitAudio(std::span<const VoiceState> voices) {
    audio_.submit(voices);
}

bool WebBackend::screenshot(const std::string& png, std::string& error) {
    error = "cannot write " + png + ": in a page, a screenshot is the browser's to take";
    return false;
}

}  // namespace platform
