// The arena in steady play, headless, with the bot playing: simulated seconds per wall-clock second, heap
// allocations per frame after warm-up (counted by replacing the global operator new; goal 0), and the cost
// of one chain step and of one origin reset.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "arena/ArenaBot.h"
#include "arena/Generator.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "player/ZuzuzeController.h"

namespace {

constexpr float kFrame = 0.02f;  // 50 frames a second, one physics step each

struct Arena {
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};
    Generator* generator = nullptr;
    ZuzuzeController* runner = nullptr;

    Arena() {
        platform::Time::reset();
        platform::Log::clear();
        platform::Random::seed(7);
        ZuzuzeController::deathEvent.clear();
        world.setEndOfFrame([this] { scenes.processPending(); });
        scenes.loadIndex();
        scenes.loadNow(*scenes.entry("Arena"));
        ArenaBot::switchOnIn(world);
        generator = world.find("Generator")->getComponent<Generator>();
        runner = world.find("Player")->getComponent<ZuzuzeController>();
    }
    ~Arena() {
        world.destroyAll();
        ZuzuzeController::deathEvent.clear();
    }
    void frame() { world.tick(kFrame); }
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
    std::size_t quiet = 0, quietFrames = 0, logging = 0, loggingFrames = 0, steps = 0, resets = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50 * 600; ++i) {
            const std::size_t lines = platform::Log::count();
            const std::size_t before = test::allocationCount();
            const int procedure = arena.generator->procedure;
            const auto window = arena.generator->_dynamicsBlocks.front();
            arena.frame();
            const std::size_t made = test::allocationCount() - before;
            if (platform::Log::count() == lines) {
                quiet += made;
                ++quietFrames;
            } else {
                logging += made;
                ++loggingFrames;
            }
            if (arena.generator->_dynamicsBlocks.front() != window) ++steps;
            if (procedure == 3 && arena.generator->procedure == 1) ++resets;
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(quiet) / static_cast<double>(quietFrames);
    state.counters["allocs_in_logging_frames"] = static_cast<double>(logging);
    state.counters["logging_frames"] = static_cast<double>(loggingFrames);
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
