// The race against the best run as the window runs it: a frame of a story level played by the bot at 60
// frames a second, its draw list built and drawn by the GL renderer to the end (glFinish), with the ghost
// following the kept run and without it (goal: at most 1.1 times). The CPU time is the whole process's,
// Mesa's rasteriser threads included, so on the software renderer it is what the player's machine spends.
// The two are measured in turn, repetition by repetition, and the ratio of their medians printed at the
// end. Needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1); without one it says so and
// exits 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "BenchWindow.h"

#include "app/GameSession.h"
#include "levels/GhostRunner.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/storage/FileStore.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kLevel = "CrystalHollow";
constexpr float kFrame = 1.0f / 60.0f;
const glm::vec2 kScreen{1280.0f, 720.0f};

GhostRunner* ghostRunnerIn(platform::World& world) {
    platform::GameObject* object = world.find("GhostRunner");
    return object ? object->getComponent<GhostRunner>() : nullptr;
}

// The bot's whole run of the level, headless, as the level keeps it, half a second faster: the bot plays
// the same run again, and a ghost on the runner would hide behind it, where a ghost ahead is drawn.
const GhostTrack& keptRun() {
    static const GhostTrack track = [] {
        bench::BotScene level(kLevel);
        GhostRunner* ghost = ghostRunnerIn(level.world);
        for (int i = 0; i < 50 * 300 && !ghost->finished(); ++i) level.frame();
        GhostTrack ahead = ghost->captured();
        const auto lead = static_cast<std::ptrdiff_t>(0.5f / ahead.sampleSeconds);
        ahead.samples.erase(ahead.samples.begin(), ahead.samples.begin() + lead);
        ahead.finishSeconds -= 0.5f;
        for (float& checkpoint : ahead.checkpoints) checkpoint -= 0.5f;
        return ahead;
    }();
    return track;
}

// The level in a session as the window plays it, brought two seconds in before the measured frames.
struct Race {
    std::unique_ptr<app::GameSession> session;
    ZuzuzeController* runner = nullptr;

    explicit Race(bool withGhost) {
        resetRegistryToInitial();
        Xp_manager::firstTime = false;  // the consent panel is answered
        platform::Time::reset();
        platform::Log::clear();
        platform::Random::seed(7);
        ZuzuzeController::deathEvent.clear();
        session = std::make_unique<app::GameSession>(platform::ContentDirectory::path(), kScreen);
        session->setAutoplay(true);
        session->start(kLevel);
        if (withGhost) ghostRunnerIn(session->world())->follow(keptRun());
        runner = session->world().find("Player")->getComponent<ZuzuzeController>();
    }
    ~Race() {
        session.reset();
        ZuzuzeController::deathEvent.clear();
    }
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;
    bool over() const { return !runner->enabled() || !runner->live; }
};

void runRace(benchmark::State& state, bool withGhost, platform::GlRenderer& renderer, glm::ivec2 size) {
    TempDir data;
    platform::storage::setDataDirectory(data.path());
    keptRun();
    auto race = std::make_unique<Race>(withGhost);
    const auto frame = [&] {
        race->session->frame(kFrame);
        renderer.render(race->session->drawing().build(race->session->world(), kScreen), size);
    };
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) {
        if (race->over()) {
            state.PauseTiming();
            race = std::make_unique<Race>(withGhost);
            for (int i = 0; i < 120; ++i) frame();
            glFinish();
            state.ResumeTiming();
        }
        frame();
        glFinish();
    }
    state.counters["boxes"] =
        static_cast<double>(race->session->drawing().build(race->session->world(), kScreen).boxes.size());
    race.reset();
    platform::storage::setDataDirectory({});
}

// Each repetition's CPU time a frame, by benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                cpuMs[run.run_name.function_name].push_back(run.cpu_accumulated_time * 1e3 /
                                                            static_cast<double>(run.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> cpuMs;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    platform::SdlWindow window;
    if (!bench::openWindow(window, "ghost_window_bench")) return 0;
    std::string error;
    platform::GlRenderer renderer;
    if (!renderer.init(SOULRUN_CONTENT_DIR, error)) {
        std::fprintf(stderr, "ghost_window_bench: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window.drawableSize();
    // in turn, so that a change in the machine's load falls on both
    for (int repetition = 0; repetition < 7; ++repetition)
        for (const bool withGhost : {true, false})
            benchmark::RegisterBenchmark(withGhost ? "WindowFrame/ghost" : "WindowFrame/none",
                                         [withGhost, &renderer, size](benchmark::State& state) {
                                             runRace(state, withGhost, renderer, size);
                                         })
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Iterations(300)
                ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ghost = median(reporter.cpuMs["WindowFrame/ghost"]);
    const double none = median(reporter.cpuMs["WindowFrame/none"]);
    if (none > 0.0)
        std::printf("the window's frame with the ghost: %.3f ms of CPU, without: %.3f ms: %.3fx\n", ghost,
                    none, ghost / none);
    benchmark::Shutdown();
    return 0;
}
