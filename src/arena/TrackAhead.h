#pragma once
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

class ArenaBotCue;
class GenerationWORLD;
class Generator;

// What lies ahead of a runner on a track of blocks: the obstacles their cues mark, and the steps up where
// a chained block starts higher than the one before it. The cues are gathered once, when the blocks are
// known; looking ahead allocates nothing.
class TrackAhead {
  public:
    // Half the runner's body length: the body leaves a ledge once its rear has passed it.
    static constexpr float kBodyHalf = 0.3f;

    struct Obstacle {
        float start = 0.0f;
        float end = 0.0f;
        int action = -1;  // ArenaBotCue::Action, or -1 for none
        bool stepUp = false;

        bool found() const { return action >= 0; }
    };

    void clear() { cues_.clear(); }
    // Gathers the cues of `block` and of everything under it.
    void collect(platform::GameObject& block);
    // Forgets what it held and gathers the cues of every block a runner can meet: the arena generator's
    // designs, and `blocks`, which a story level's streamer `track` fills with its copies.
    void collectTrack(const Generator* generator, const GenerationWORLD* track,
                      std::vector<platform::GameObject*>& blocks);
    // The nearest obstacle on the shown blocks of `track` that the runner's feet at `feetZ` have not yet
    // left behind.
    Obstacle next(const std::vector<platform::GameObject*>& track, float feetZ) const;

  private:
    const std::vector<ArenaBotCue*>* cuesOf(const platform::GameObject* block) const;
    static void consider(const Obstacle& candidate, float feetZ, Obstacle& best);

    std::vector<std::pair<const platform::GameObject*, std::vector<ArenaBotCue*>>> cues_;
};
