// The runner's test scene played headless: one whole frame, the heap allocations of a frame after
// warm-up (goal 0, counted by replacing the global operator new), and simulated seconds per wall-clock
// second of a whole run (goal at least 2000x real time on one core).
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <chrono>
#include <cstdlib>
#include <new>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

std::unique_ptr<app::GameSession> startSession() {
    platform::Time::reset();
    platform::Log::clear();
    auto session =
        std::make_unique<app::GameSession>(platform::ContentDirectory::path(), glm::vec2{1280, 720});
    session->start("RunnerTest");
    return session;
}

// A jump every 1.2 s keeps the runner going over the gap and the spikes.
void jumpNowAndThen(app::GameSession& session, int frame) {
    const int phase = frame % 60;
    if (phase == 0) session.pointerDown(1, 640, 400);
    if (phase >= 1 && phase <= 3) session.pointerMove(1, 640, 400 - 40.0f * phase);
    if (phase == 4) session.pointerUp(1, 640, 280);
}

void BM_RunnerSceneFrame(benchmark::State& state) {
    auto session = startSession();
    int frame = 0;
    for (int i = 0; i < 100; ++i) jumpNowAndThen(*session, frame++), session->frame(kFrame);
    for (auto _ : state) {
        jumpNowAndThen(*session, frame++);
        session->frame(kFrame);
    }
}
BENCHMARK(BM_RunnerSceneFrame);

void BM_RunnerSceneAllocationsPerFrame(benchmark::State& state) {
    auto session = startSession();
    for (int i = 0; i < 200; ++i) session->frame(kFrame);
    const std::size_t before = test::allocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        session->frame(kFrame);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(test::allocationCount() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_RunnerSceneAllocationsPerFrame);

void BM_RunnerSceneSimulatedSecondsPerSecond(benchmark::State& state) {
    constexpr double kSeconds = 60.0;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        auto session = startSession();
        const auto begin = std::chrono::steady_clock::now();
        const int frames = static_cast<int>(kSeconds / kFrame);
        for (int f = 0; f < frames; ++f) {
            jumpNowAndThen(*session, f);
            session->frame(kFrame);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += kSeconds;
    }
    state.counters["realtime_factor"] = simulated / wall;
}
BENCHMARK(BM_RunnerSceneSimulatedSecondsPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
