// The story levels, headless, with the bot playing: the level start (every block copied) of the largest
// level, a frame at the busiest point (the boss arena of level 5), simulated seconds per wall-clock second
// over a whole level, and heap allocations per frame while blocks are shown and hazards fire (goal 0).
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <memory>

#include "platform/core/Time.h"

namespace {

using bench::kFrame;
using Level = bench::BotScene;
constexpr const char* kLargest = "EmberSpire";  // level 5: the most blocks and the boss arena
constexpr float kBossArenaZ = 2050.0f;          // the runner is among the boss's attacks here

void BM_LevelStart(benchmark::State& state) {
    for (auto _ : state) {
        Level level(kLargest);
        benchmark::DoNotOptimize(level.runner);
    }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

void BM_LevelFrameAtTheBoss(benchmark::State& state) {
    Level level(kLargest);
    while (level.z() < kBossArenaZ && level.runner->live) level.frame();
    if (!level.runner->live) state.SkipWithError("the bot died before the boss");
    for (auto _ : state) {
        state.PauseTiming();
        if (level.z() > kBossArenaZ + 120.0f)
            level.runner->transform().setPosition(
                {0.0f, level.runner->transform().position().y, kBossArenaZ});
        state.ResumeTiming();
        level.frame();
    }
}
BENCHMARK(BM_LevelFrameAtTheBoss)->Unit(benchmark::kMicrosecond);

// Every story level from start to finish by the bot, in game seconds per wall-clock second.
void BM_LevelPlay(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        for (const char* name :
             {"DawnColonnade", "CrystalHollow", "LanternRoad", "SunkenCliffs", "EmberSpire"}) {
            state.PauseTiming();
            auto level = std::make_unique<Level>(name);
            state.ResumeTiming();
            for (int i = 0; i < 50 * 170 && level->runner->enabled(); ++i) {
                level->frame();
                simulated += kFrame;
            }
            if (!level->runner->live) state.SkipWithError("the bot died");
            state.PauseTiming();
            level.reset();
            state.ResumeTiming();
        }
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelPlay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Frames of a whole level after the first second, blocks shown at their markers and every hazard piece
// firing; frames that write a log line are counted apart (goal 0 in both).
void BM_LevelAllocationsPerFrame(benchmark::State& state) {
    bench::FrameAllocations allocations;
    for (auto _ : state) {
        Level level(kLargest);
        for (int i = 0; i < 50; ++i) level.frame();
        for (int i = 0; i < 50 * 170 && level.runner->enabled(); ++i) {
            allocations.count([&] { level.frame(); });
        }
        if (!level.runner->live) state.SkipWithError("the bot died");
    }
    allocations.report(state);
}
BENCHMARK(BM_LevelAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
