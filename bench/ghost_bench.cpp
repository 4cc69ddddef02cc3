// The race against the best run in a story level, headless, with the bot playing at 50 frames a second and
// the draw list built each frame: a frame with the ghost following the kept run's track against one
// without (goal: at most 1.1 times) and against the level with no GhostRunner at all, heap allocations per
// frame with the ghost (goal 0), and what a kept run weighs per minute: its track, and its recording as the
// window writes it. The other way to show a ghost, replaying the recording in step inside the process, would
// cost a second world's frame each frame: BM_RaceFrame/no-runner is that cost.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include <filesystem>
#include <memory>

#include "app/FrameClock.h"
#include "app/RunRecorder.h"
#include "levels/GhostRunner.h"
#include "platform/core/GameObject.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/world/DrawListBuilder.h"
#include "support/NullInputSink.h"

namespace {

using Level = bench::BotScene;
constexpr const char* kLevel = "CrystalHollow";
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// The levels read and write a save file: a scratch folder's, never the player's.
void useScratchData() {
    static platform::storage::ScratchFolder folder("soulrun-ghost-bench");
    platform::storage::setDataDirectory(folder.path());
}

GhostRunner* ghostOf(Level& level) {
    return level.world.find("GhostRunner")->getComponent<GhostRunner>();
}

// The bot's whole run of the level, as the level keeps it.
const GhostTrack& keptRun() {
    static const GhostTrack track = [] {
        useScratchData();
        Level level(kLevel);
        GhostRunner* ghost = ghostOf(level);
        for (int i = 0; i < 50 * 300 && !ghost->finished(); ++i) level.frame();
        return ghost->captured();
    }();
    return track;
}

enum Variant { kGhost, kNoGhost, kNoRunner };

struct Race {
    std::unique_ptr<Level> level;
    platform::DrawListBuilder drawing;

    explicit Race(Variant variant) : level(std::make_unique<Level>(kLevel)) {
        if (variant == kGhost) ghostOf(*level)->follow(keptRun());
        if (variant == kNoRunner) level->world.find("GhostRunner")->setActive(false);
        for (int i = 0; i < 50; ++i) frame();
    }
    void frame() {
        level->frame();
        benchmark::DoNotOptimize(drawing.build(level->world, kScreen).boxes.size());
    }
    bool over() const { return !level->runner->enabled() || !level->runner->live; }
};

void BM_RaceFrame(benchmark::State& state) {
    const auto variant = static_cast<Variant>(state.range(0));
    keptRun();
    auto race = std::make_unique<Race>(variant);
    for (auto _ : state) {
        if (race->over()) {
            state.PauseTiming();
            race = std::make_unique<Race>(variant);
            state.ResumeTiming();
        }
        race->frame();
    }
}
BENCHMARK(BM_RaceFrame)
    ->Arg(kGhost)
    ->Arg(kNoGhost)
    ->Arg(kNoRunner)
    ->ArgName("ghost0_none1_noRunner2")
    ->Unit(benchmark::kMicrosecond);

void BM_RaceAllocationsPerFrame(benchmark::State& state) {
    bench::FrameAllocations allocations;
    keptRun();
    for (auto _ : state) {
        Race race(kGhost);
        // steady play: up to the finish, whose win panel writes its texts
        GhostRunner* ghost = ghostOf(*race.level);
        while (!race.over() && !ghost->finished()) allocations.count([&] { race.frame(); });
    }
    allocations.report(state);
}
BENCHMARK(BM_RaceAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// A minute of a window's recording at a jittery 60 Hz with a swipe every 1.5 s, and the kept track of
// the bot's run, both per minute of play.
void BM_KeptRunSize(benchmark::State& state) {
    const GhostTrack& track = keptRun();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "soulrun-ghost-bench.json";
    std::uintmax_t recording = 0;
    for (auto _ : state) {
        test::NullInputSink game;
        app::RunRecorder recorder(game);
        std::string error;
        if (!recorder.open(file, app::RecordingHeader{}, error)) state.SkipWithError(error.c_str());
        app::FrameClock clock;
        for (int i = 0; i < 3600; ++i) {
            const int swipe = i % 90;
            if (swipe == 0) recorder.pointerDown(1, 640.0f, 400.0f);
            if (swipe > 0 && swipe < 4) recorder.pointerMove(1, 640.0f, 400.0f - 40.0f * swipe);
            if (swipe == 4) recorder.pointerUp(1, 640.0f, 240.0f);
            recorder.frame(clock.step(1.0 / 60.0 + ((i * 31) % 7 - 3) * 0.0007));
        }
        recorder.close();
        recording = std::filesystem::file_size(file);
    }
    std::filesystem::remove(file);
    state.counters["track_bytes_per_min"] =
        static_cast<double>(track.encode().size()) * 60.0 / static_cast<double>(track.finishSeconds);
    state.counters["recording_bytes_per_min"] = static_cast<double>(recording);
    state.counters["track_samples"] = static_cast<double>(track.samples.size());
}
BENCHMARK(BM_KeptRunSize)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
