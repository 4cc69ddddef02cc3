// The arena as the program runs it headless: the game session's frame through the one frame loop, each
// frame handed to the headless backend (which builds its draw list and voices only when asked), the bot
// playing at 60 frames a second. Simulated seconds per wall-clock second, what one frame draws, and heap
// allocations per frame after warm-up, frames that write a log line included, with and without the
// frame's lists asked for every frame as a window presents them (goal 0).
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/world/DrawListBuilder.h"
#include "player/ZuzuzeController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HeadlessArena {
    platform::HeadlessBackend backend;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::FrameLoop> loop;
    ZuzuzeController* runner = nullptr;

    HeadlessArena() {
        const auto data = std::filesystem::temp_directory_path() / "soulrun-frame-bench";
        std::filesystem::create_directories(data);
        platform::storage::setDataDirectory(data);
        platform::Time::reset();
        platform::Log::clear();
        platform::Random::seed(7);
        std::string error;
        backend.open(platform::BackendOptions{}, error);
        session =
            std::make_unique<app::GameSession>(platform::ContentDirectory::path(), backend.screenSize());
        session->setAutoplay(true);
        session->start("2");
        loop = std::make_unique<app::FrameLoop>(*session, backend, app::FramePacing{kFrame, std::nullopt});
        runner = session->world().find("Player")->getComponent<ZuzuzeController>();
    }
    ~HeadlessArena() {
        loop.reset();
        session.reset();
        ZuzuzeController::deathEvent.clear();
    }
    void frame() { loop->frame(kFrame); }
};

void BM_HeadlessArenaFrame(benchmark::State& state) {
    HeadlessArena arena;
    for (int i = 0; i < 60 * 60; ++i) arena.frame();
    std::int64_t frames = 0;
    for (auto _ : state) {
        arena.frame();
        ++frames;
        if (!arena.runner->live) state.SkipWithError("the bot died");
    }
    const platform::DrawList& drawn = arena.backend.lastDrawList();
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
    state.counters["boxes"] = static_cast<double>(drawn.boxes.size());
    state.counters["renderers_on"] =
        static_cast<double>(arena.session->world().presentation().renderers().size());
    state.counters["components"] = static_cast<double>(arena.session->world().componentCount());
    state.counters["ui_items"] = static_cast<double>(drawn.ui.size());
    state.counters["voices"] = static_cast<double>(arena.backend.lastVoices().size());
}
BENCHMARK(BM_HeadlessArenaFrame)->MinTime(2.0);

// The draw list of the arena on its own, after a minute of play: built after each frame of play (only the
// timed build counts; what a frame moves is redrawn), built again with nothing changed, and built from
// scratch (a second drawing of the same world taking turns with the game's, so each finds the changes taken
// and works out every box).
void BM_ArenaDrawListAfterAFrame(benchmark::State& state) {
    HeadlessArena arena;
    for (int i = 0; i < 60 * 60; ++i) arena.frame();
    const glm::vec2 screen = arena.backend.screenSize();
    for (auto _ : state) {
        arena.session->frame(kFrame);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(&arena.session->drawing().build(arena.session->world(), screen));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!arena.runner->live) state.SkipWithError("the bot died");
    }
}
BENCHMARK(BM_ArenaDrawListAfterAFrame)->UseManualTime();

void BM_ArenaDrawListUnchanged(benchmark::State& state) {
    HeadlessArena arena;
    for (int i = 0; i < 60 * 60; ++i) arena.frame();
    const glm::vec2 screen = arena.backend.screenSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(&arena.session->drawing().build(arena.session->world(), screen));
}
BENCHMARK(BM_ArenaDrawListUnchanged);

void BM_ArenaDrawListFromScratch(benchmark::State& state) {
    HeadlessArena arena;
    for (int i = 0; i < 60 * 60; ++i) arena.frame();
    const glm::vec2 screen = arena.backend.screenSize();
    platform::DrawListBuilder other;
    bool game = false;
    for (auto _ : state) {
        platform::DrawListBuilder& drawing = game ? arena.session->drawing() : other;
        benchmark::DoNotOptimize(&drawing.build(arena.session->world(), screen));
        game = !game;
    }
    state.counters["boxes"] = static_cast<double>(other.build(arena.session->world(), screen).boxes.size());
}
BENCHMARK(BM_ArenaDrawListFromScratch);

// Ten minutes of play after two of warm-up, through chain steps (the ones onto blocks 10 and 11 log two
// lines), world switches and origin resets.
void BM_HeadlessArenaAllocationsPerFrame(benchmark::State& state) {
    const bool presented = state.range(0) != 0;
    HeadlessArena arena;
    for (int i = 0; i < 60 * 120; ++i) arena.frame();
    std::size_t quiet = 0, quietFrames = 0, logging = 0, loggingFrames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60 * 600; ++i) {
            const std::size_t lines = platform::Log::count();
            const std::size_t before = test::allocationCount();
            arena.frame();
            if (presented) {
                benchmark::DoNotOptimize(&arena.backend.lastDrawList());
                benchmark::DoNotOptimize(arena.backend.lastVoices().data());
            }
            const std::size_t made = test::allocationCount() - before;
            if (platform::Log::count() == lines) {
                quiet += made;
                ++quietFrames;
            } else {
                logging += made;
                ++loggingFrames;
            }
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(quiet) / static_cast<double>(quietFrames);
    state.counters["allocs_in_logging_frames"] = static_cast<double>(logging);
    state.counters["logging_frames"] = static_cast<double>(loggingFrames);
    state.counters["log_lines_kept"] = static_cast<double>(platform::Log::lines().size());
}
// 0: nobody looks at the frames (a headless run); 1: their lists are built every frame, as for a window.
BENCHMARK(BM_HeadlessArenaAllocationsPerFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
