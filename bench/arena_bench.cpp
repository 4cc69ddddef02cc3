// The arena in steady play, headless, with the bot playing: simulated seconds per wall-clock second, heap
// allocations per frame after warm-up (counted by replacing the global operator new; goal 0), and the cost
// of one chain step and of one origin reset.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "arena/Generator.h"
#include "platform/core/Log.h"

namespace {

using bench::kFrame;

struct Arena : bench::BotScene {
    Generator* generator = world.find("Generator")->getComponent<Generator>();

    Arena() : BotScene("Arena") {}
};

void BM_ArenaPlay(benchmark::State& state) {
    Arena arena;
    for (int i = 0; i < 50 * 60; ++i) arena.frame();
    std::int64_t frames = 0;
    for (auto _ : state) {
        arena.frame();
        ++frames;
        if (!arena.runner->live) state.SkipWithError("the bot died");
    }
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArenaPlay)->MinTime(2.0);

// Frames of play after warm-up, through chain steps and origin resets; frames that write a log line (the
// diagnostic lines after blocks 10 and 11, the world switch) are counted apart (goal 0 in both), and the
// log's history stays bounded.
void BM_ArenaAllocationsPerFrame(benchmark::State& state) {
    Arena arena;
    for (int i = 0; i < 50 * 120; ++i) arena.frame();
    bench::FrameAllocations allocations;
    std::size_t steps = 0, resets = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50 * 600; ++i) {
            const int procedure = arena.generator->procedure;
            const auto window = arena.generator->_dynamicsBlocks.front();
            allocations.count([&] { arena.frame(); });
            if (arena.generator->_dynamicsBlocks.front() != window) ++steps;
            if (procedure == 3 && arena.generator->procedure == 1) ++resets;
        }
    }
    allocations.report(state);
    state.counters["log_lines_kept"] = static_cast<double>(platform::Log::lines().size());
    state.counters["chain_steps"] = static_cast<double>(steps);
    state.counters["origin_resets"] = static_cast<double>(resets);
}
BENCHMARK(BM_ArenaAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChainStep(benchmark::State& state) {
    Arena arena;
    for (int i = 0; i < 50 * 10; ++i) arena.frame();
    for (auto _ : state) arena.generator->GenerationBlocks();
}
BENCHMARK(BM_ChainStep)->Unit(benchmark::kMicrosecond);

// Both steps of an origin reset: the one that places the twin at the origin, and the one that moves the
// runner onto it.
void BM_OriginReset(benchmark::State& state) {
    Arena arena;
    for (int i = 0; i < 50 * 10; ++i) arena.frame();
    platform::GameObject& player = *arena.generator->player;
    for (auto _ : state) {
        state.PauseTiming();
        player.transform.setPosition({0.0f, 0.0f, 3100.0f});
        state.ResumeTiming();
        arena.generator->GenerationBlocks();
        arena.generator->GenerationBlocks();
    }
}
BENCHMARK(BM_OriginReset)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
