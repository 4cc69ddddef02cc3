/*
 * Plays an AnimatorController's states on a hierarchy of game objects. bindController() takes the
 * asset and prepares lookup tables, awake() ties animation events to components and enters the
 * default state, and from then on update() advances the state's time, applies the clip and then
 * looks for a transition. play() and transitions both go through enterState(), which applies the
 * clip at time 0 at once. Tables run parallel to the asset's states, tracks, transitions and
 * events and share their indices, so both sides must keep the same order and length.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Room for 16 names each, so that the first ones added during play do not reallocate the vectors.
Animator::Animator() {
    parameters_.reserve(16);
    entered_.reserve(16);
}

Animator::~Animator() = default;

void Animator::bindController(const std::shared_ptr<const AnimatorController>& asset) {
    asset_ = asset;
    // Creates missing parameters and resets existing ones, so a value set before the controller
    // was bound is replaced by the asset's initial one.
    for (const auto& p : asset_->parameters)
        if (Parameter* existing = parameter(p.name, true)) {
            existing->trigger = p.trigger;
            existing->value = p.initial;
        }
    bindTransitions();
    // the per-state tables are sized here, at load: an animator whose object is first switched on in play
    // (a block shown, a pickup's burst) then binds into them without allocating
    const std::size_t states = asset_->states.size();
    boundTracks_.assign(states, {});
    boundEvents_.assign(states, {});
    for (std::size_t s = 0; s < states; ++s) {
        boundTracks_[s].resize(asset_->states[s].tracks.size());
        boundEvents_[s].reserve(asset_->states[s].events.size());
    }
    // Forces applyClip() to look up the track targets before their first use.
    tracksBoundAt_ = kNeverBound;
}

// Resolves names to indices once, so that evaluateTransitions() compares no strings. The
// conditions of all transitions lie in one flat list, and each transition stores where its own
// begin: if the first has two conditions, the second starts at 2. Indices are kept instead of
// pointers because parameters_ may reallocate when it grows. A from of -1 stands for "any".
void Animator::bindTransitions() {
    boundTransitions_.clear();
    conditionParameters_.clear();
    for (const auto& t : asset_->transitions) {
        boundTransitions_.push_back(BoundTransition{t.from == "any" ? -1 : asset_->stateIndex(t.from),
                                                    static_cast<std::size_t>(asset_->stateIndex(t.to)),
                                                    conditionParameters_.size()});
        // a parameter no one has set reads as a false bool, just as one made for the condition does
        for (const auto& c : t.conditions) {
            // Creating the parameter first guarantees a match below. Names in parameters_ are
            // unique, so each condition adds exactly one index and the flat list stays in step.
            parameter(c.parameter, true);
            for (std::size_t i = 0; i < parameters_.size(); ++i)
                if (parameters_[i].name == c.parameter) conditionParameters_.push_back(i);
        }
    }
}

void Animator::bindTracks() {
    tracksBoundAt_ = GameObject::hierarchyGeneration();
    boundTracks_.resize(asset_->states.size());
    for (std::size_t s = 0; s < asset_->states.size(); ++s) {
        const auto& tracks = asset_->states[s].tracks;
        boundTracks_[s].resize(tracks.size());
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            BoundTrack& bound = boundTracks_[s][t];
            // Paths are resolved from the animator's own object. A path that finds nothing leaves
            // a null target, which applyClip() skips.
            bound.target = gameObject().findPath(tracks[t].path);
            const bool colour = bound.target && tracks[t].property == AnimatorController::Property::Color;
            bound.renderer = colour ? bound.target->getComponent<MeshRenderer>() : nullptr;
            bound.graphic = colour ? bound.target->getComponent<Graphic>() : nullptr;
        }
    }
}

void Animator::awake() {
    if (!asset_) {
        boundEvents_.clear();
        return;
    }
    if (boundEvents_.size() != asset_->states.size()) boundEvents_.resize(asset_->states.size());
    for (std::size_t s = 0; s < asset_->states.size(); ++s) {
        // Emptied first, so that a second awake() would not append the same events again.
        boundEvents_[s].clear();
        for (const auto& ev : asset_->states[s].events) {
            BoundCall bound;
            // Looks only at components on this object; if several share the type name, the last
            // one is taken.
            for (const auto& c : gameObject().components())
                if (c->typeName() == ev.component) bound.target = c.get();
            if (const ComponentType* type = ComponentRegistry::instance().find(ev.component))
                bound.info = type->call(ev.call);
            bound.argument = ev.argument;
            if (!bound.target || !bound.info)
                Log::info("animation event " + ev.component + "." + ev.call + " of " + asset_->file +
                          " finds nothing to call on " + gameObject().path());
            // An event that found no target is stored as well, since applyClip() uses the event's
            // position in the asset as its index here.
            boundEvents_[s].push_back(std::move(bound));
        }
    }
    // Has to come after the binding, because entering a state fires its events at time 0.
    if (!asset_->defaultState.empty())
        enterState(static_cast<std::size_t>(asset_->stateIndex(asset_->defaultState)));
}

// The pointer holds only until another parameter is created, as push_back may move the vector's
// contents; use it at once.
Animator::Parameter* Animator::parameter(std::string_view name, bool create) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    if (!create) return nullptr;
    parameters_.push_back(Parameter{std::string(name), false, false});
    return &parameters_.back();
}

const Animator::Parameter* Animator::parameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    parameter(name, true)->value = value;
}

// A trigger reads as false here even while it is set; triggerSet() answers for those.
bool Animator::getBool(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && !p->trigger && p->value;
}

// Marks the parameter as a trigger even if it was made as a bool. It stays set until a transition
// that tests it is taken, or resetTrigger() clears it.
void Animator::setTrigger(std::string_view name) {
    Parameter* p = parameter(name, true);
    p->trigger = true;
    p->value = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, false)) p->value = false;
}

bool Animator::triggerSet(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->trigger && p->value;
}

// Also counts requests for states the controller lacks, which play() records under the name asked
// for.
int Animator::timesEntered(std::string_view state) const {
    for (const auto& [name, count] : entered_)
        if (name == state) return count;
    return 0;
}

// Playing the state that is already running restarts it from time 0 and counts as another entry.
void Animator::play(std::string_view state) {
    if (asset_) {
        // compared in place: a state asked for every frame must not build a string each time
        for (std::size_t index = 0; index < asset_->states.size(); ++index)
            if (asset_->states[index].name == state) {
                enterState(index);
                return;
            }
    }
    // a state this controller lacks: remember it, so the game's request is still seen
    currentState_ = std::string(state);
    // With no valid index update() returns at once, so nothing moves and no transition is tried
    // until a known state is played.
    stateIndex_ = -1;
    stateTime_ = 0.0f;
    for (auto& [name, count] : entered_)
        if (name == state) {
            ++count;
            return;
        }
    entered_.emplace_back(std::string(state), 1);
}

void Animator::enterState(std::size_t index) {
    stateIndex_ = static_cast<std::ptrdiff_t>(index);
    stateTime_ = 0.0f;
    currentState_ = asset_->states[index].name;
    for (auto& [name, count] : entered_)
        if (name == currentState_) {
            ++count;
            // The count is raised before this call and the loop left right after it: an event
            // fired here may play another state and add to entered_, which would invalidate the
            // iteration.
            applyClip(-1.0f);
            return;
        }
    entered_.emplace_back(currentState_, 1);
    applyClip(-1.0f);
}

// Takes at most one transition per call, the first in the asset's order that fits. One without
// conditions fits as soon as its from and atEnd tests pass.
void Animator::evaluateTransitions() {
    if (!asset_) return;
    const AnimatorController::State* current =
        stateIndex_ >= 0 ? &asset_->states[static_cast<std::size_t>(stateIndex_)] : nullptr;
    for (std::size_t i = 0; i < asset_->transitions.size(); ++i) {
        const auto& t = asset_->transitions[i];
        const BoundTransition& bound = boundTransitions_[i];
        if (bound.from >= 0 && bound.from != stateIndex_) continue;
        // An "any" transition does not lead into the state already playing; otherwise a bool that
        // stays true would restart that state on every update.
        if (bound.from < 0 && current && static_cast<std::ptrdiff_t>(bound.to) == stateIndex_) continue;
        // stateTime_ is not wrapped for loops, so for a looping state this passes from the end of
        // its first round onwards.
        if (t.atEnd && (!current || stateTime_ < current->length)) continue;
        bool holds = true;
        for (std::size_t k = 0; k < t.conditions.size(); ++k) {
            const auto& c = t.conditions[k];
            const Parameter& p = parameters_[conditionParameters_[bound.firstCondition + k]];
            if (c.trigger ? !p.value : p.value != c.value) holds = false;
        }
        if (!holds) continue;
        // Only the transition taken uses up its triggers. They are cleared before enterState(), so
        // a trigger set again by one of the new state's events survives.
        for (std::size_t k = 0; k < t.conditions.size(); ++k)
            if (t.conditions[k].trigger)
                parameters_[conditionParameters_[bound.firstCondition + k]].value = false;
        enterState(bound.to);
        return;
    }
}

void Animator::update() {
    if (!asset_ || stateIndex_ < 0) return;
    const AnimatorController::State& state = asset_->states[static_cast<std::size_t>(stateIndex_)];
    const float previous = stateTime_;
    const float elapsed = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Both speeds multiply: 0.02 s at animator speed 2 and state speed 0.5 advances the clip by
    // 0.02 s.
    stateTime_ += elapsed * speed * state.speed;
    // Applied before the transitions are tried, so a clip reaching its end shows its last pose and
    // fires its last events before the state is left.
    applyClip(previous);
    evaluateTransitions();
}

namespace {

// Interpolates linearly between the two keys around t and clamps outside them. With 0 at 0 s and
// 10 at 2 s, t = 0.5 gives a fraction of 0.25 and the value 2.5. Active tracks do not blend; the
// earlier key's value holds. The track needs at least one key, since front() is read unchecked.
glm::vec4 sample(const AnimatorController::Track& track, float t) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            if (track.property == AnimatorController::Property::Active) return keys[i - 1].value;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    return keys.back().value;
}

}  // namespace

// Poses the targets for the current stateTime_, then fires the events passed since previousTime. A
// negative previousTime means the state was just entered.
void Animator::applyClip(float previousTime) {
    if (!asset_ || stateIndex_ < 0) return;
    const std::size_t index = static_cast<std::size_t>(stateIndex_);
    const AnimatorController::State& state = asset_->states[index];
    const float local =
        state.loop ? loopedTime(stateTime_, state.length) : std::min(stateTime_, state.length);
    // the targets are found again after any change to the hierarchy (a reparented child, an added component)
    if (boundTracks_.size() != asset_->states.size() || tracksBoundAt_ != GameObject::hierarchyGeneration())
        bindTracks();
    for (std::size_t t = 0; t < state.tracks.size(); ++t) {
        const auto& track = state.tracks[t];
        const BoundTrack& bound = boundTracks_[index][t];
        GameObject* target = bound.target;
        if (!target) continue;
        const glm::vec4 v = sample(track, local);
        switch (track.property) {
            case AnimatorController::Property::LocalPosition:
                target->transform.setLocalPosition(glm::vec3(v));
                break;
            case AnimatorController::Property::LocalScale:
                target->transform.setLocalScale(glm::vec3(v));
                break;
            case AnimatorController::Property::Active:
                target->setActive(v.x > 0.5f);
                break;
            case AnimatorController::Property::Color:
                if (bound.renderer) bound.renderer->setColor(v);
                if (bound.graphic) bound.graphic->color = v;
                break;
        }
    }
    if (index >= boundEvents_.size()) return;
    // events whose time was crossed since the last update (once per loop)
    const float from = previousTime < 0.0f ? -1.0f : previousTime;
    for (std::size_t e = 0; e < state.events.size(); ++e) {
        const float at = state.events[e].time;
        bool crossed = false;
        // After a wrap, the passed stretch is the tail of the old round plus the head of the new
        // one. For a 2 s loop going from 1.9 to 2.1, a is 1.9 and b is 0.1: events at 1.95 and
        // 0.05 fire, one at 1.0 does not.
        if (state.loop && from >= 0.0f) {
            const float cycles = std::floor(stateTime_ / state.length) - std::floor(from / state.length);
            const float a = loopedTime(from, state.length), b = local;
            crossed = cycles > 0.0f ? (at > a || at <= b) : (at > a && at <= b);
        } else {
            // The start is exclusive and the end inclusive, so neighbouring updates never fire the
            // same event twice. In a 1 s clip going from 0.95 to 1.02, an event at 1.0 fires; the
            // next update starts from 1.02 and passes it by. On entry only events at time 0 or
            // earlier fire.
            crossed = at > from && at <= std::min(stateTime_, state.length) && !(from < 0.0f && at > 0.0f);
            if (from < 0.0f && at <= 0.0f) crossed = true;
        }
        if (crossed) boundEvents_[index][e].invoke();
    }
}

}  // namespace platform

namespace platform {
namespace {
// An empty name returns before any binding, leaving a controller bound earlier in place. Load
// failures are rethrown as std::invalid_argument with their text kept, so callers meet one
// exception type for a bad value.
void setController(Animator& a, const std::string& file) {
    a.controller = file;
    if (file.empty()) return;
    try {
        a.bindController(AnimatorController::load(file));
    } catch (const std::exception& e) {
        throw std::invalid_argument(e.what());
    }
}
}  // namespace
void Animator::setControllerFile(std::string file) {
    setController(*this, file);
}
namespace {
// The controller is set through a function, so that assigning the file name also loads and binds
// the asset.
void describeAnimator(Schema<Animator>& s) {
    s.property("controller", &Animator::setControllerFile, &Animator::controller)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime);
}
}  // namespace
SOULRUN_COMPONENT(Animator, describeAnimator)
}  // namespace platform
