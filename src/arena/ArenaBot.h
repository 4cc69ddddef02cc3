#pragma once
#include <vector>

#include "arena/TrackAhead.h"
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
class World;
}  // namespace platform

class GenerationWORLD;
class Generator;
class MobileInput;
class ZuzuzeController;

// Autoplay: reads the cues of the blocks ahead of the runner (and the steps up between chained blocks) and
// plays the touch panel's gestures through its own handlers: a swipe up to jump, a swipe down to slide, a
// still finger held through a world-switch zone, in the arena and in story levels. Switched off in the
// scene; the app switches it on.
class ArenaBot : public platform::Component {
  public:
    static void describe(platform::Schema<ArenaBot>& s);

    void start() override;
    // decides once a physics step, so that a long frame of several steps does not run past a cue
    void fixedUpdate() override;
    void onDisable() override;

    // Switches on every bot of the world's scene; returns how many there were.
    static int switchOnIn(platform::World& world);

    MobileInput* mobileInput = nullptr;
    ZuzuzeController* runner = nullptr;
    // The arena's generator, whose window is the track ahead; or, without one, a fixed list of blocks.
    Generator* generator = nullptr;
    // A story level's track streamer, whose copies are the track; read when the bot starts.
    GenerationWORLD* track = nullptr;
    std::vector<platform::GameObject*> blocks;

    int jumps = 0;
    int slides = 0;
    int holds = 0;

  private:
    void swipe(float dy);
    void finishSwipe();
    void press();
    void release();

    TrackAhead ahead_;
    platform::GameObject* model_ = nullptr;
    bool swipeOpen_ = false;
    int swipeSteps_ = 0;
    bool holding_ = false;
    float holdEnd_ = 0.0f;
    int quietSteps_ = 0;
};
