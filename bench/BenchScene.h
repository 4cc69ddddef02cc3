// What the game benchmarks share: a scene from the scene list played by the bot at 50 frames a second, and
// heap allocations counted per frame, with the frames that write a log line kept apart.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>

#include "arena/ArenaBot.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"
#include "support/AllocationCount.h"

namespace bench {

constexpr float kFrame = 0.02f;  // 50 frames a second, one physics step each

struct BotScene {
    platform::World world;
    platform::SceneLoader loader{world, platform::ContentDirectory::path()};
    platform::SceneManager scenes{world, loader};
    platform::EventSystem events{world};
    ZuzuzeController* runner = nullptr;

    explicit BotScene(const char* name) {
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
    ~BotScene() {
        world.destroyAll();
        ZuzuzeController::deathEvent.clear();
    }
    BotScene(const BotScene&) = delete;
    BotScene& operator=(const BotScene&) = delete;

    void frame() { world.tick(kFrame); }
    float z() const { return runner->transform().position().z; }
};

// Allocations made by frames, the quiet ones and the ones that log apart (the goal is 0 for both).
struct FrameAllocations {
    std::size_t quiet = 0, quietFrames = 0, logging = 0, loggingFrames = 0;

    template <typename Frame>
    void count(Frame&& frame) {
        const std::size_t lines = platform::Log::count();
        const std::size_t before = test::allocationCount();
        frame();
        const std::size_t made = test::allocationCount() - before;
        if (platform::Log::count() == lines) {
            quiet += made;
            ++quietFrames;
        } else {
            logging += made;
            ++loggingFrames;
        }
    }
    void report(benchmark::State& state) const {
        state.counters["allocs_per_frame"] =
            quietFrames ? static_cast<double>(quiet) / static_cast<double>(quietFrames) : 0.0;
        state.counters["allocs_in_logging_frames"] = static_cast<double>(logging);
        state.counters["logging_frames"] = static_cast<double>(loggingFrames);
    }
};

}  // namespace bench
