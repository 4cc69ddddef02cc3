// The hazard pieces and the training level, headless, with the bot playing: heap allocations per frame
// while the pieces fire one after another (the closing walls, the spike traps, the boss's slams, sweeps
// and tail strike on the bridge) and while a training lesson stands the game still with its panel
// animating in real time (goal 0 in both), and the simulated seconds per wall-clock second of the pieces.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <memory>

#include "arena/ArenaBot.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"

namespace {

constexpr float kFrame = 0.02f;  // 50 frames a second, one physics step each

struct Scene {
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};
    ZuzuzeController* runner = nullptr;

    explicit Scene(const char* name) {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Log::clear();
        platform::Random::seed(7);
        ZuzuzeController::deathEvent.clear();
        world.setEndOfFrame([this] { scenes.processPending(); });
        scenes.loadIndex();
        scenes.loadNow(*scenes.entry(name));
        ArenaBot::switchOnIn(world);
        runner = world.find("Player")->getComponent<ZuzuzeController>();
    }
    ~Scene() {
        world.destroyAll();
        ZuzuzeController::deathEvent.clear();
    }
    void frame() { world.tick(kFrame); }
};

// From the first second to the end of the track: every piece fires once as the runner reaches it.
void BM_HazardAllocationsPerFrame(benchmark::State& state) {
    std::size_t quiet = 0, quietFrames = 0, logging = 0, loggingFrames = 0;
    for (auto _ : state) {
        Scene scene("HazardTest");
        for (int i = 0; i < 50; ++i) scene.frame();
        for (int i = 0; i < 50 * 40 && scene.runner->live; ++i) {
            const std::size_t lines = platform::Log::count();
            const std::size_t before = test::allocationCount();
            scene.frame();
            const std::size_t made = test::allocationCount() - before;
            if (platform::Log::count() == lines) {
                quiet += made;
                ++quietFrames;
            } else {
                logging += made;
                ++loggingFrames;
            }
        }
        if (scene.runner->transform().position().z < 300.0f)
            state.SkipWithError("the bot died among the pieces");
    }
    state.counters["allocs_per_frame"] = static_cast<double>(quiet) / static_cast<double>(quietFrames);
    state.counters["allocs_in_logging_frames"] = static_cast<double>(logging);
    state.counters["logging_frames"] = static_cast<double>(loggingFrames);
}
BENCHMARK(BM_HazardAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HazardPlay(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>("HazardTest");
        state.ResumeTiming();
        for (int i = 0; i < 50 * 30 && scene->runner->live; ++i) {
            scene->frame();
            simulated += kFrame;
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HazardPlay)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole training level by the bot, counting the frames that stand still at a lesson apart.
void BM_TrainingAllocationsPerFrame(benchmark::State& state) {
    std::size_t running = 0, runningFrames = 0, paused = 0, pausedFrames = 0;
    for (auto _ : state) {
        Scene scene("Training");
        for (int i = 0; i < 50; ++i) scene.frame();
        for (int i = 0; i < 50 * 40; ++i) {
            const bool still = platform::Time::timeScale == 0.0f;
            const std::size_t lines = platform::Log::count();
            const std::size_t before = test::allocationCount();
            scene.frame();
            const std::size_t made = test::allocationCount() - before;
            if (platform::Log::count() != lines) continue;  // the world switch's line
            if (still) {
                paused += made;
                ++pausedFrames;
            } else {
                running += made;
                ++runningFrames;
            }
        }
        if (!scene.runner->live) state.SkipWithError("the bot fell in the training");
    }
    state.counters["allocs_per_frame"] = static_cast<double>(running) / static_cast<double>(runningFrames);
    state.counters["allocs_per_paused_frame"] =
        static_cast<double>(paused) / static_cast<double>(pausedFrames);
    state.counters["paused_frames"] = static_cast<double>(pausedFrames);
}
BENCHMARK(BM_TrainingAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
