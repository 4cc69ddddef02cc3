// The engine's costs in steady play: one physics step of a runner on a short track, and the heap
// allocations of a frame once a small scene with routines, trigger contacts, events and touches has warmed
// up (counted by replacing the global operator new; the goal is 0).
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

#include <nlohmann/json.hpp>

#include "platform/core/ContentDirectory.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/world/World.h"

namespace {

// Twelve floor blocks of 10 units laid end to end, so the track covers z from 0 to 120; track()
// and the wrap tests in fixedUpdate and BM_RunnerBodyMove all rely on these two values.
constexpr int kBlocks = 12;
constexpr float kBlockLength = 10.0f;
// Raised in onTriggerEnter and received by the same runner, so one contact exercises both raising
// an event and delivering it.
platform::Event blockPassed;

// Runs along z by 0.5 a step, back to the start at the track's end; every volume it enters starts a short
// timed sequence and raises an event.
class BenchRunner : public platform::Component {
  public:
    static void describe(platform::Schema<BenchRunner>& s) { s.ref("body", &BenchRunner::body); }
    platform::CharacterBody* body = nullptr;
    int passed = 0;
    int flashes = 0;

    void start() override { blockPassed.subscribe(this, &BenchRunner::countBlock); }
    void fixedUpdate() override {
        // The small downward part keeps the body pressed to the floor while it goes forward.
        body->move({0.0f, -0.05f, 0.5f});
        // Wraps past z = 118 by moving back 116 units: from z = 1 in steps of 0.5 the runner
        // reaches 118.5 and goes to 2.5, still over the first block. It shifts the transform
        // directly, so the jump is not a body move back along the track.
        if (transform().position().z > kBlocks * kBlockLength - 2.0f)
            transform().translate({0, 0, -kBlocks * kBlockLength + 4.0f});
    }
    void onTriggerEnter(platform::BoxCollider&) override {
        startRoutine(flash());
        blockPassed.raise();
    }
    void countBlock() { ++passed; }

    // Goes through three kinds of wait in turn. The flash is counted once the 0.1 s wait ends,
    // before the last two waits; passed starts at 0 and only grows, so the final condition already
    // holds when it is tested.
    platform::Routine flash() {
        co_await platform::WaitForSeconds{0.1f};
        ++flashes;
        co_await platform::NextFrame{};
        co_await platform::WaitUntil{[this] { return passed >= 0; }};
    }
};

class BenchButton : public platform::Component, public platform::PointerHandler {
  public:
    static void describe(platform::Schema<BenchButton>&) {}
    int drags = 0;
    void onDrag(const platform::PointerEventData&) override { ++drags; }
};

// Initialised before the benchmarks run, so both type names are known by the time a BenchWorld
// loads the track that uses them.
[[maybe_unused]] const bool registered =
    platform::ComponentRegistry::instance().add<BenchRunner>("BenchRunner") &&
    platform::ComponentRegistry::instance().add<BenchButton>("BenchButton");

nlohmann::json track() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kBlocks; ++i) {
        const float z = static_cast<float>(i) * kBlockLength + kBlockLength / 2.0f;
        // nlohmann::json turns a brace list made up of string-and-value pairs into an object and
        // other lists into arrays, so the extra braces around a lone component keep "components"
        // an array. Block 0 is centred at z = 5 and its top lies at y = 0, where the player's feet
        // start (0.9 less half of 1.8).
        objects.push_back({{"name", "Block" + std::to_string(i)},
                           {"position", {0, -0.5, z}},
                           {"scale", {6, 1, kBlockLength}},
                           {"components", {{{"type", "BoxCollider"}}}}});
        // The gate sits 1 unit before its block's end, at z = 9 for block 0, and is as wide as the
        // floor, so the runner passes through it.
        objects.push_back({{"name", "Next" + std::to_string(i)},
                           {"tag", "GoNextBlock"},
                           {"position", {0, 1, z + kBlockLength / 2.0f - 1.0f}},
                           {"scale", {6, 3, 1}},
                           {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}});
        // Stands beside the path from x = 3 to 4, clear of the runner, which is 0.6 wide and stays
        // at x = 0.
        objects.push_back({{"name", "Wall" + std::to_string(i)},
                           {"position", {3.5, 1, z}},
                           {"scale", {1, 3, kBlockLength}},
                           {"components", {{{"type", "BoxCollider"}}}}});
    }
    objects.push_back({{"name", "Player"},
                       {"position", {0, 0.9, 1}},
                       {"components",
                        {{{"type", "CharacterBody"}, {"size", {0.6, 1.8, 0.6}}},
                         {{"type", "BenchRunner"}, {"body", "."}}}}});
    // The panel's anchors stretch it over the whole canvas, so the swipe in tick() needs no
    // matching to a button's place.
    objects.push_back({{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Touch"},
                          {"components",
                           {{{"type", "RectTransform"},
                             {"anchorMin", {0, 0}},
                             {"anchorMax", {1, 1}},
                             {"sizeDelta", {0, 0}}},
                            {{"type", "Image"}},
                            {{"type", "BenchButton"}}}}}}}});
    return {{"objects", objects}};
}

struct BenchWorld {
    // Declared first because the loader, scene manager and event system are built on it, and
    // members are destroyed in reverse order.
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};
    int frame = 0;

    BenchWorld() {
        platform::Time::reset();
        // The callback holds this, so a BenchWorld must stay where it was built.
        world.setEndOfFrame([this] { scenes.processPending(); });
        auto staged = loader.stageJson(track(), "bench track");
        loader.commit(staged);
    }
    // One frame of play, with a swipe on the touch panel every 30 frames.
    void tick() {
        // Press, two moves and release take frames 0 to 3 of each 30, a 200 unit swipe along y;
        // the other 26 frames have no touch. Input is sent before the world ticks.
        switch (frame++ % 30) {
            case 0:
                events.pointerDown(0, {640, 500});
                break;
            case 1:
                events.pointerMove(0, {640, 450});
                break;
            case 2:
                events.pointerMove(0, {640, 300});
                break;
            case 3:
                events.pointerUp(0, {640, 300});
                break;
            default:
                break;
        }
        world.tick(1.0f / 60.0f);
    }
};

void BM_RunnerBodyMove(benchmark::State& state) {
    BenchWorld w;
    auto* body = w.world.find("Player")->getComponent<platform::CharacterBody>();
    for (auto _ : state) {
        // The world is not ticked in this loop, so the time is that of the body's move plus a rare
        // jump back, from 118.5 to 18.5.
        benchmark::DoNotOptimize(body->move({0.0f, -0.05f, 0.5f}));
        if (body->transform().position().z > kBlocks * kBlockLength - 2.0f)
            body->transform().translate({0, 0, -100});
    }
}
BENCHMARK(BM_RunnerBodyMove);

// A frame with exactly one physics step: fixedUpdate, the body's sweep and the trigger contacts.
void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    BenchWorld w;
    // Ticks the world directly, not through BenchWorld::tick(), so no touches are mixed into the
    // timing.
    for (auto _ : state) w.world.tick(platform::Time::fixedDeltaTime);
}
BENCHMARK(BM_FrameWithOnePhysicsStep);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    BenchWorld w;
    for (int i = 0; i < 1200; ++i) w.tick();  // warm-up: two laps, every pool and list at its size
    const std::size_t before = test::allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        w.tick();
        ++frames;
    }
    const auto* runner = w.world.find("Player")->getComponent<BenchRunner>();
    // The right side of the assignment is evaluated first, so the count is read before the
    // counter's own map entry can allocate.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(test::allocationCount() - before) / static_cast<double>(frames));
    // Unlike the allocations, these two totals run from the scene's start and include the warm-up;
    // they show that contacts, events and routines really ran.
    state.counters["blocks_passed"] = benchmark::Counter(runner->passed);
    state.counters["routines_done"] = benchmark::Counter(runner->flashes);
}
BENCHMARK(BM_SteadyFrameAllocations);

}  // namespace

BENCHMARK_MAIN();
