// What a frame of each screen costs as the window runs it: the game's frame, its draw list and the GL
// renderer drawing it to the end (glFinish), side by side for the menu's screens and the 3D arena. The
// CPU time is the whole process's, Mesa's rasteriser threads included, so on the software renderer it is
// what the player's machine spends. Goal: no menu screen above the arena; every page of the settings is
// one of them. Needs a display (run under
// xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); without one it says so and exits 0. With SCREEN_COST_PICTURES=DIR
// it leaves each screen's last frame there as a PNG, to compare how the screens look before and after a
// change to the renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <stb_image_write.h>

#include "BenchWindow.h"
#include "app/GameSession.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/world/DrawListBuilder.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec2 kScreen{1280.0f, 720.0f};

struct Screen {
    const char* name;
    const char* scene;
    std::vector<const char*> clicks;  // pressed once the scene runs, to reach the screen
    bool autoplay = false;
};

const Screen kScreens[] = {
    {"Arena", "2", {}, true},
    {"Menu/MainPage", "BrindlexDemo", {}},
    {"Menu/Shop", "BrindlexDemo", {"Canvas/MainPage/Shop"}},
    {"Menu/Carousel", "BrindlexDemo", {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"}},
    {"Menu/Settings", "BrindlexDemo", {"Canvas/MainPage/Settings"}},
    {"Menu/Settings/HowToPlay", "BrindlexDemo", {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Manual"}},
    {"Menu/Settings/Controls", "BrindlexDemo", {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Controls"}},
    {"Menu/Settings/AssistAndDisplay",
     "BrindlexDemo",
     {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Assist"}},
    // no browser starts in a benchmark: the page shows its notice with the address instead
    {"Menu/Settings/Privacy", "BrindlexDemo", {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Privacy"}},
    {"Menu/Settings/Reset", "BrindlexDemo", {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Reset"}},
};

struct Times {
    double cpuMs = 0.0;
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0)
                times[run.run_name.function_name] = {run.cpu_accumulated_time * 1e3 /
                                                     static_cast<double>(run.iterations)};
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Times> times;
};

void writePicture(const char* folder, const std::string& screen, glm::ivec2 size) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::string name = screen;
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = std::string(folder) + "/" + name + ".png";
    stbi_flip_vertically_on_write(1);  // GL's rows run from the bottom up
    if (!stbi_write_png(path.c_str(), size.x, size.y, 3, rgb.data(), size.x * 3))
        std::fprintf(stderr, "screen_cost_bench: cannot write %s\n", path.c_str());
}

// One screen's frames: the session is made afresh, brought to the screen and run two seconds before the
// measured frames, so the menu's intro and the arena's start are behind it.
void runScreen(benchmark::State& state, const Screen& screen, platform::GlRenderer& renderer,
               glm::ivec2 size) {
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    resetRegistryToInitial();
    Xp_manager::firstTime = false;  // the consent panel is answered
    platform::Time::reset();
    platform::Log::clear();
    platform::Random::seed(7);
    {
        app::GameSession session(platform::ContentDirectory::path(), kScreen);
        session.setAutoplay(screen.autoplay);
        session.start(screen.scene);
        platform::DrawListBuilder& drawing = session.drawing();
        const auto frame = [&] {
            session.frame(kFrame);
            renderer.render(drawing.build(session.world(), kScreen), size);
        };
        for (int i = 0; i < 30; ++i) frame();
        for (const char* path : screen.clicks) {
            session.click(path);
            frame();
        }
        for (int i = 0; i < 120; ++i) frame();
        for (auto _ : state) {
            frame();
            glFinish();
        }
        if (const char* folder = std::getenv("SCREEN_COST_PICTURES")) writePicture(folder, screen.name, size);
        state.counters["ui_items"] = static_cast<double>(drawing.build(session.world(), kScreen).ui.size());
        state.counters["boxes"] = static_cast<double>(drawing.build(session.world(), kScreen).boxes.size());
    }
    ZuzuzeController::deathEvent.clear();
    platform::storage::setDataDirectory({});
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    platform::Application::setUrlOpener([](const std::string&) { return false; });
    platform::SdlWindow window;
    if (!bench::openWindow(window, "screen_cost_bench")) return 0;
    std::string error;
    platform::GlRenderer renderer;
    if (!renderer.init(SOULRUN_CONTENT_DIR, error)) {
        std::fprintf(stderr, "screen_cost_bench: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window.drawableSize();
    for (const Screen& screen : kScreens)
        benchmark::RegisterBenchmark(
            screen.name,
            [&screen, &renderer, size](benchmark::State& state) { runScreen(state, screen, renderer, size); })
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Iterations(240)
            ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto arena = reporter.times.find("Arena");
    if (arena != reporter.times.end())
        for (const auto& [name, t] : reporter.times)
            if (name != "Arena")
                std::printf("%s: %.2f ms of CPU a frame, %.2fx the arena's %.2f ms\n", name.c_str(), t.cpuMs,
                            t.cpuMs / arena->second.cpuMs, arena->second.cpuMs);
    benchmark::Shutdown();
    return 0;
}
