// The hazard pieces and the training level, headless, with the bot playing: heap allocations per frame
// while the pieces fire one after another (the closing walls, the spike traps, the boss's slams, sweeps
// and tail strike on the bridge) and while a training lesson stands the game still with its panel
// animating in real time (goal 0 in both), and the simulated seconds per wall-clock second of the pieces.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

using bench::kFrame;
using Scene = bench::BotScene;

// From the first second to the end of the track: every piece fires once as the runner reaches it.
void BM_HazardAllocationsPerFrame(benchmark::State& state) {
    bench::FrameAllocations allocations;
    for (auto _ : state) {
        Scene scene("HazardTest");
        for (int i = 0; i < 50; ++i) scene.frame();
        for (int i = 0; i < 50 * 40 && scene.runner->live; ++i) {
            allocations.count([&] { scene.frame(); });
        }
        if (scene.runner->transform().position().z < 300.0f)
            state.SkipWithError("the bot died among the pieces");
    }
    allocations.report(state);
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
