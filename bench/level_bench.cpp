// The story levels, headless, with the bot playing: the level start (every block copied) of the largest
// level, a frame at the busiest point (the boss arena of level 5), simulated seconds per wall-clock second
// over a whole level, and heap allocations per frame while blocks are shown and hazards fire (goal 0).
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

constexpr float kFrame = 0.02f;                 // 50 frames a second, one physics step each
constexpr const char* kLargest = "EmberSpire";  // level 5: the most blocks and the boss arena
constexpr float kBossArenaZ = 2050.0f;          // the runner is among the boss's attacks here

struct Level {
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};
    ZuzuzeController* runner = nullptr;

    explicit Level(const char* name) {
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
    ~Level() {
        world.destroyAll();
        ZuzuzeController::deathEvent.clear();
    }
    void frame() { world.tick(kFrame); }
    float z() const { return runner->transform().position().z; }
};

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
    std::size_t quiet = 0, quietFrames = 0, logging = 0, loggingFrames = 0;
    for (auto _ : state) {
        Level level(kLargest);
        for (int i = 0; i < 50; ++i) level.frame();
        for (int i = 0; i < 50 * 170 && level.runner->enabled(); ++i) {
            const std::size_t lines = platform::Log::count();
            const std::size_t before = test::allocationCount();
            level.frame();
            const std::size_t made = test::allocationCount() - before;
            if (platform::Log::count() == lines) {
                quiet += made;
                ++quietFrames;
            } else {
                logging += made;
                ++loggingFrames;
            }
        }
        if (!level.runner->live) state.SkipWithError("the bot died");
    }
    state.counters["allocs_per_frame"] = static_cast<double>(quiet) / static_cast<double>(quietFrames);
    state.counters["allocs_in_logging_frames"] = static_cast<double>(logging);
    state.counters["logging_frames"] = static_cast<double>(loggingFrames);
}
BENCHMARK(BM_LevelAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
