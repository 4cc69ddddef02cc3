/*
 * Gathers the cues under each block once, keyed by block pointer, then answers look-ahead queries
 * from that list. The blocks must outlive the gathered list, which holds bare pointers. A block
 * that was never collected adds no cues, but can still count as a step up.
 */
#include "arena/TrackAhead.h"

#include "arena/ArenaBotCue.h"
#include "arena/Generator.h"
#include "platform/core/GameObject.h"
#include "player/GenerationWORLD.h"

namespace {
// A chained block that starts higher than this above the one before it is a step to jump.
constexpr float kStepUpHeight = 0.3f;
}  // namespace

void TrackAhead::collect(platform::GameObject& block) {
    std::vector<ArenaBotCue*> found;
    std::vector<platform::GameObject*> stack{&block};
    while (!stack.empty()) {
        platform::GameObject* o = stack.back();
        stack.pop_back();
        // Switched-off objects are gathered too, since a cue may be switched on later; next()
        // tests that on each query.
        for (const auto& c : o->components())
            if (auto* cue = dynamic_cast<ArenaBotCue*>(c.get())) found.push_back(cue);
        for (platform::GameObject* child : o->children()) stack.push_back(child);
    }
    cues_.emplace_back(&block, std::move(found));
}

void TrackAhead::collectTrack(const Generator* generator, const GenerationWORLD* track,
                              std::vector<platform::GameObject*>& blocks) {
    clear();
    if (generator)
        for (platform::GameObject* block : generator->_instantiateBlocks)
            if (block) collect(*block);
    // The streamer's copies replace whatever the caller's list held; without a streamer that list
    // is used as given.
    if (track) blocks = track->createdBlocks;
    for (platform::GameObject* block : blocks)
        if (block) collect(*block);
}

const std::vector<ArenaBotCue*>* TrackAhead::cuesOf(const platform::GameObject* block) const {
    for (const auto& [owner, list] : cues_)
        if (owner == block) return &list;
    return nullptr;
}

void TrackAhead::consider(const Obstacle& candidate, float feetZ, Obstacle& best) {
    // With an end at 10, feet at 10.2 still keep the obstacle (10.3 is not below 10.2), while feet
    // at 10.4 drop it.
    if (candidate.end + kBodyHalf < feetZ) return;
    if (!best.found() || candidate.start < best.start) best = candidate;
}

TrackAhead::Obstacle TrackAhead::next(const std::vector<platform::GameObject*>& track, float feetZ) const {
    Obstacle best;
    const platform::GameObject* previous = nullptr;
    for (const platform::GameObject* block : track) {
        if (!block || !block->activeInHierarchy()) continue;
        if (const auto* list = cuesOf(block))
            for (const ArenaBotCue* cue : *list)
                if (cue->gameObject().activeInHierarchy())
                    consider({cue->startZ(), cue->endZ(), static_cast<int>(cue->action), false}, feetZ, best);
        // Heights are compared in list order, so the track must be listed from back to front.
        // Hidden blocks never become `previous`: a rise from 0 to 0.5 across one still gives a
        // jump, starting at the higher block's z.
        if (previous) {
            const glm::vec3 from = previous->transform.position();
            const glm::vec3 to = block->transform.position();
            if (to.y - from.y > kStepUpHeight)
                consider({to.z, to.z + 1.0f, static_cast<int>(ArenaBotCue::Action::Jump), true}, feetZ, best);
        }
        previous = block;
    }
    return best;
}
