// The main menu: from nothing to the menu's first frame and to a menu whose buttons answer (goal under
// 0.5 s), the switch from the menu to a level behind the loading screen, and the menu's frame with its
// particle effects running (heap allocations per frame after warm-up, goal 0).
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <chrono>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Fresh {
    TempDir data;
    Fresh() {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Log::clear();
        platform::storage::setDataDirectory(data.path());
    }
    ~Fresh() { platform::storage::setDataDirectory({}); }
};

// Process start to the menu's first frame, then to the first frame in which Play answers.
void BM_MenuStart(benchmark::State& state) {
    double firstFrame = 0.0, interactive = 0.0;
    for (auto _ : state) {
        Fresh fresh;
        Xp_manager::firstTime = false;
        const auto t0 = std::chrono::steady_clock::now();
        app::GameSession session(platform::ContentDirectory::path(), {1280.0f, 720.0f});
        session.start("BrindlexDemo");
        session.frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        while (!session.click("Canvas/MainPage/Play")) session.frame(kFrame);
        session.frame(kFrame);
        const auto t2 = std::chrono::steady_clock::now();
        firstFrame += std::chrono::duration<double>(t1 - t0).count();
        interactive += std::chrono::duration<double>(t2 - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / n * 1000.0;
    state.counters["interactive_ms"] = interactive / n * 1000.0;
}
BENCHMARK(BM_MenuStart)->Unit(benchmark::kMillisecond)->Iterations(10);

// The menu's Play, Story, a level card's Play, and frames until the level has replaced the menu.
void BM_MenuToLevelBehindTheLoadingScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh fresh;
        Xp_manager::firstTime = false;
        app::GameSession session(platform::ContentDirectory::path(), {1280.0f, 720.0f});
        session.start("BrindlexDemo");
        session.frame(kFrame);
        session.click("Canvas/MainPage/Play");
        session.click("Canvas/PlayPanel/Story");
        session.frame(kFrame);
        state.ResumeTiming();
        session.click("Canvas/Choice/Viewport/Content/Lvl1 Canvas/Play");
        int frames = 0;
        while (session.scenes().activeSceneNumber() != 1 && frames < 600) {
            session.frame(kFrame);
            ++frames;
        }
        if (frames >= 600) state.SkipWithError("the level did not load");
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_MenuToLevelBehindTheLoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MenuFrameAllocations(benchmark::State& state) {
    Fresh fresh;
    Xp_manager::firstTime = false;
    app::GameSession session(platform::ContentDirectory::path(), {1280.0f, 720.0f});
    session.start("BrindlexDemo");
    for (int i = 0; i < 300; ++i) session.frame(kFrame);  // the banner is up, the particles run
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::size_t before = test::allocationCount();
        session.frame(kFrame);
        allocations += test::allocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_MenuFrameAllocations);

}  // namespace

BENCHMARK_MAIN();
