#include "app/WindowedRun.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/AdOptions.h"
#include "app/GameSession.h"
#include "platform/backend/KeyGestureMapper.h"
#include "platform/core/ContentDirectory.h"
#include "platform/scene/ContentError.h"

#if SOULRUN_HAS_SDL
#include "platform/backend/sdl/SdlBackend.h"
#endif

namespace app {

#if SOULRUN_HAS_SDL

int runWindowed(const RunOptions& options) {
    platform::SdlBackend backend;
    platform::BackendOptions backendOptions;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    backendOptions.fullscreen = options.fullscreen;
    backendOptions.captureFrames = !options.screenshot.empty();
    backendOptions.contentDir = platform::ContentDirectory::path().string();
    std::string error;
    if (!backend.open(backendOptions, error)) {
        std::fprintf(stderr, "soulrun: %s\n", error.c_str());
        return 1;
    }
    const glm::vec2 screen = backend.screenSize();
    GameSession session(platform::ContentDirectory::path(), screen);
    session.setAutoplay(options.autoplay);
    {
        std::string adError;
        if (!configureAdNetwork(options, true, session.ads().settings(), adError)) {
            std::fprintf(stderr, "soulrun: %s\n", adError.c_str());
            return 2;
        }
    }
    try {
        session.start(options.scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soulrun: %s\n", e.what());
        return 1;
    }
    platform::KeyGestureMapper keys(session);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frame = 0;
    while (!session.quitting()) {
        backend.pollEvents(keys);
        const glm::vec2 size = backend.screenSize();
        if (size != session.screen()) session.setScreen(size);
        keys.setScreenSize(size);
        const auto now = Clock::now();
        const float dt =
            options.screenshot.empty() ? std::chrono::duration<float>(now - last).count() : 1.0f / 60.0f;
        last = now;
        keys.update(dt);
        session.frame(dt);
        backend.present(session.drawing().build(session.world(), size));
        backend.submitAudio(session.drawing().voices(session.world()));
        ++frame;
        if (!options.screenshot.empty() && frame >= std::max(1, options.frames)) {
            if (!backend.screenshot(options.screenshot, error)) {
                std::fprintf(stderr, "soulrun: %s\n", error.c_str());
                return 1;
            }
            break;
        }
    }
    return 0;
}

#else

int runWindowed(const RunOptions&) {
    std::fprintf(stderr, "soulrun: this build has no window; use `soulrun run --headless`\n");
    return 1;
}

#endif

}  // namespace app
