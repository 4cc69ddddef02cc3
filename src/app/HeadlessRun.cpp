#include "app/HeadlessRun.h"

#include <cstdio>
#include <stdexcept>

#include "app/AdOptions.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/ScriptedInput.h"
#include "app/StateDump.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"

namespace app {

namespace {
const glm::vec2 kHeadlessScreen{1280.0f, 720.0f};
}

int runHeadless(const RunOptions& options) {
    if (options.fps <= 0.0 || options.fps > 10000.0) {
        std::fprintf(stderr, "soulrun: --fps must be between 0 and 10000\n");
        return 2;
    }
    if (options.seconds < 0.0) {
        std::fprintf(stderr, "soulrun: --seconds must not be negative\n");
        return 2;
    }
    const float frameSeconds = static_cast<float>(1.0 / options.fps);
    std::vector<ScriptAction> actions;
    if (!options.input.empty()) {
        try {
            actions = readInputScript(options.input, kHeadlessScreen, frameSeconds);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "soulrun: %s\n", e.what());
            return 2;
        }
    }
    // a scripted run opens no browser: the page it would open goes to the log
    platform::Application::setUrlOpener([](const std::string& url) {
        platform::Log::info("open web page " + url);
        return true;
    });
    GameSession session(platform::ContentDirectory::path(), kHeadlessScreen);
    session.setAutoplay(options.autoplay);
    {
        std::string adError;
        if (!configureAdNetwork(options, false, session.ads().settings(), adError)) {
            std::fprintf(stderr, "soulrun: %s\n", adError.c_str());
            return 2;
        }
    }
    try {
        session.start(options.scene);
    } catch (const platform::ContentError& e) {
        std::fprintf(stderr, "soulrun: %s\n", e.what());
        return 1;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "soulrun: %s\n", e.what());
        return 2;
    }
    ScriptedInput input(std::move(actions));
    const auto frames = static_cast<std::uint64_t>(options.seconds * options.fps + 0.5);
    for (std::uint64_t i = 0; i < frames && !session.quitting(); ++i) {
        input.feed(session, session.elapsed());
        session.frame(frameSeconds);
    }
    if (!options.dumpState.empty()) {
        std::string error;
        if (!writeStateDump(session, options.dumpState, error)) {
            std::fprintf(stderr, "soulrun: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
