// The game in a page: the settings from the page's address, the session over the web backend, and one
// frame loop step per animation frame of the browser.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdOptions.h"
#include "app/BestRunCheck.h"
#include "app/BestRunKeeper.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/PageSettings.h"
#include "app/PlayerSettings.h"
#include "app/StateDump.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/ContentError.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "progression/BestRuns.h"
#include "progression/Cheats.h"
#include "progression/SaveNotice.h"

namespace {

struct Page {
    app::RunOptions options;
    std::unique_ptr<app::GameSession> session;
    platform::WebBackend backend;
    // the keeper outlives the loop, which hands it each frame
    std::unique_ptr<app::BestRunKeeper> keeper;
    std::unique_ptr<app::FrameLoop> loop;
    bool drawn = false;
};

// Lives as long as the page: the browser calls the frames after main() has returned.
Page* page = nullptr;

// A problem the player must see, on the page over the canvas, and on the console.
void showProblem(const std::string& text) {
    platform::Log::warning(text);
    EM_ASM(
        {
            if (Module["showProblem"]) Module["showProblem"](UTF8ToString($0));
        },
        text.c_str());
}

std::string pageQuery() {
    char text[2048] = {};
    EM_ASM({ stringToUTF8(window.location.search || "", $0, $1); }, text, sizeof text);
    return text;
}

// The privacy policy opens in a new tab, which gets no handle on this page.
bool openInNewTab(const std::string& url) {
    return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener,noreferrer") ? 1 : 0; },
                      url.c_str()) != 0;
}

void frame(void*) {
    if (page->backend.waitsForTurn()) return;
    if (!page->loop->step()) {
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module["gameEnded"]) Module["gameEnded"]();
        });
        return;
    }
    if (const std::string problem = page->backend.takeStorageProblem(); !problem.empty()) {
        const std::string where = platform::storage::dataDirectory().string();
        SaveNotice::report("Save file not written: " + where + "/Data.d: " + problem,
                           "Your progress could not be saved: " + problem + ".");
    }
    if (!page->drawn && page->loop->frames() > 0) {
        page->drawn = true;
        EM_ASM({
            if (Module["firstFrame"]) Module["firstFrame"]();
        });
    }
}

}  // namespace

// The page's tests read the game's state as a scripted run's --dump-state writes it, with the objects at the
// comma-separated paths of `watch` as --watch adds them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulrun_state(const char* watch) {
    static std::string text;
    std::vector<std::string> paths;
    for (std::string_view rest = watch ? watch : ""; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (comma > 0) paths.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    text = page && page->session ? app::dumpState(*page->session, paths).dump() : std::string("null");
    return text.c_str();
}

// Where the interface object at `path` is on the canvas, in canvas pixels ([x, y, width, height] from the
// top left), or null while it is not shown: the page's tests tap it there.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulrun_rect(const char* path) {
    static std::string text;
    const platform::GameObject* object = page && page->session ? page->session->world().find(path) : nullptr;
    if (!object || !object->activeInHierarchy()) return "null";
    // the layout's rects are from the bottom left, y upwards
    const glm::vec4 rect = platform::UiLayout::screenRect(*object, page->session->screen());
    const float top = page->session->screen().y - rect.y - rect.w;
    text = nlohmann::json::array({rect.x, top, rect.z, rect.w}).dump();
    return text.c_str();
}

namespace {

std::string pathOf(const platform::GameObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

}  // namespace

// Every button on show that takes a tap, as [path, x, y, width, height] in canvas pixels from the top left:
// the page's tests check that a finger can hit each of them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulrun_buttons() {
    static std::string text;
    nlohmann::json buttons = nlohmann::json::array();
    if (page && page->session) {
        const glm::vec2 screen = page->session->screen();
        for (const platform::Component* component : page->session->world().components()) {
            const auto* button = dynamic_cast<const platform::Button*>(component);
            if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
            const glm::vec4 rect = platform::UiLayout::screenRect(button->gameObject(), screen);
            buttons.push_back(
                {pathOf(button->gameObject()), rect.x, screen.y - rect.y - rect.w, rect.z, rect.w});
        }
    }
    text = buttons.dump();
    return text.c_str();
}

int main() {
    platform::Log::echoFrom = platform::LogLevel::info;  // the game's log lines on the browser's console
    platform::ContentDirectory::path() = "/content";
    platform::storage::setDataDirectory(platform::WebStorage::kDataFolder);
    // the page has no configuration folder of its own: the settings file is kept with the save
    app::openPlayerSettings(platform::storage::dataDirectory() / "config.json");
    page = new Page;

    std::vector<std::string> problems;
    page->options = app::pageSettings(pageQuery(), problems);
    for (const std::string& problem : problems) platform::Log::warning(problem + "; the default holds");
    const app::RunOptions& options = page->options;
    if (options.seed) platform::Random::seed(*options.seed);
    Cheats::allowed = options.cheats;
    std::string warning, error;
    if (!app::applyAdSettings(options, warning, error)) platform::Log::warning(error);
    platform::Application::setUrlOpener(openInNewTab);

    page->session = std::make_unique<app::GameSession>(platform::ContentDirectory::path(),
                                                       glm::vec2(platform::kDefaultScreenSize));
    app::GameSession& session = *page->session;
    session.setAutoplay(options.autoplay);
    if (!app::configureAdNetwork(options, true, session.ads().settings(), error))
        platform::Log::warning(error);
    const platform::SceneEntry* scene = nullptr;
    try {
        try {
            scene = &session.findStartScene(options.scene);
        } catch (const std::runtime_error& e) {
            if (dynamic_cast<const platform::ContentError*>(&e)) throw;
            platform::Log::warning("scene=" + options.scene + ": " + e.what() + "; the default holds");
            scene = &session.findStartScene("");
        }
    } catch (const std::exception& e) {
        showProblem(e.what());
        return 1;
    }

    // runs kept on the page's levels before this version of it go before a level can show one
    app::checkBestRuns(session.scenes(), platform::ContentDirectory::path());
    // a tab closed in the middle of a level leaves its run unfinished, and the page no chance to let it go
    BestRuns::removeUnfinished();
    // the page cannot open a window to watch a kept run in
    BestRuns::setWatchable(false);

    platform::BackendOptions backendOptions;
    backendOptions.contentDir = platform::ContentDirectory::path().string();
    if (!page->backend.open(backendOptions, error)) {
        showProblem(error);
        return 1;
    }
    session.setScreen(page->backend.screenSize());
    try {
        session.start(*scene);
    } catch (const std::exception& e) {
        showProblem(e.what());
        return 1;
    }
    app::FramePacing pacing;
    pacing.maxFramesPerSecond = options.maxFps;
    page->loop = std::make_unique<app::FrameLoop>(session, page->backend, pacing);
    // the fastest finish of every level and its ghost, kept in the data folder as the desktop keeps them
    page->keeper = std::make_unique<app::BestRunKeeper>(session, page->loop->input(), page->options);
    page->keeper->afterFrame();
    page->loop->setBestRunKeeper(page->keeper.get());
    // the browser calls frame() at its animation frames, from now on
    emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
    return 0;
}
