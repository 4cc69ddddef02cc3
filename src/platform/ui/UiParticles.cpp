/*
 * Drives a fixed set of rising, swaying motes made from child objects. awake() copies the first
 * child until there are enough, then gives each usable child random values; update() ages the
 * motes, restarts those that are done and writes position, size and colour to their components.
 * Nothing is created or destroyed after awake(), so a finished mote is reused.
 */
#include "platform/ui/UiParticles.h"

#include <stdexcept>
#include <string>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float UiParticles::random01() {
    // xorshift32: the effect's own draws, so the game's random source is not disturbed
    state_ ^= state_ << 13;
    // The three shifts must keep their order and the state must not be zero, since zero would
    // yield zero for ever.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float UiParticles::between(glm::vec2 range) {
    return range.x + (range.y - range.x) * random01();
}

void UiParticles::awake() {
    // A seed of 0 would stall the generator, so 1 stands in for it. The same seed repeats the same
    // draws.
    state_ = seed ? seed : 1u;
    GameObject* look = gameObject().child(0);
    if (!look) {
        Log::info(gameObject().path() + ": UiParticles needs a first child as the mote's look");
        return;
    }
    SceneManager* scenes = graph().scenes();
    // Children already there count towards the total and none are removed. A failed copy ends the
    // loop, which could otherwise run for ever, and the effect goes on with fewer motes.
    while (scenes && static_cast<int>(gameObject().children().size()) < count)
        if (!scenes->loader().instantiate(*look, &gameObject())) break;
    motes_.clear();
    motes_.reserve(gameObject().children().size());
    for (GameObject* child : gameObject().children()) {
        Mote mote;
        mote.rect = child->getComponent<RectTransform>();
        mote.image = child->getComponent<Image>();
        // A child lacking either component is left out, so place() can use both pointers
        // unchecked.
        if (!mote.rect || !mote.image) continue;
        spawn(mote, true);
        motes_.push_back(mote);
        place(motes_.back());
    }
}

void UiParticles::spawn(Mote& mote, bool anywhere) {
    mote.life = between(lifetime);
    // the first motes are spread over their lives, so the effect does not start as one wave
    mote.age = anywhere ? mote.life * random01() : 0.0f;
    // Starts below the area by the largest size, so a mote rises into view and does not pop up at
    // the edge.
    mote.origin = {area.x * random01(), -size.y};
    mote.speed = between(riseSpeed);
    mote.size = between(size);
    // A random angle over a full turn keeps the motes from swaying in step.
    mote.phase = 6.2831853f * random01();
}

void UiParticles::place(Mote& mote) {
    const float t = mote.age / mote.life;
    const float x = mote.origin.x + sway * std::sin(mote.phase + mote.age * 0.9f);
    const float y = mote.origin.y + mote.speed * mote.age;
    mote.rect->anchoredPosition = {x, y};
    // Grows from 0.6 of its size at birth to the full size at the end of its life.
    const float grow = 0.6f + 0.4f * t;
    mote.rect->sizeDelta = {mote.size * grow, mote.size * grow};
    // fades in over the first fifth of its life and out over the last half
    const float fade = t < 0.2f ? t / 0.2f : t > 0.5f ? (1.0f - t) / 0.5f : 1.0f;
    // At a tenth of its life a mote has half of the effect's alpha, and again at three quarters;
    // the floor at 0 keeps the alpha from going negative.
    mote.image->color = {color.r, color.g, color.b, color.a * (fade > 0.0f ? fade : 0.0f)};
}

void UiParticles::update() {
    const float dt = Time::deltaTime;
    for (Mote& mote : motes_) {
        mote.age += dt;
        // A mote ends by age or by rising past the top by the largest size, whichever is first. It
        // restarts before place(), so it is never drawn past its life.
        if (mote.age >= mote.life || mote.origin.y + mote.speed * mote.age > area.y + size.y)
            spawn(mote, false);
        place(mote);
    }
}

void UiParticles::setCount(int motes) {
    // Checked before the assignment, so a refused value leaves the count as it was. awake() alone
    // reads it, so a later change adds no motes.
    if (motes < 0 || motes > kMaxCount)
        throw std::invalid_argument("expected a count of motes from 0 to " + std::to_string(kMaxCount) +
                                    ", got " + std::to_string(motes));
    count = motes;
}

namespace {
void describeUiParticles(Schema<UiParticles>& s) {
    s.property("count", &UiParticles::setCount, &UiParticles::count)
        .field("area", &UiParticles::area)
        .field("riseSpeed", &UiParticles::riseSpeed)
        .field("lifetime", &UiParticles::lifetime)
        .field("size", &UiParticles::size)
        .field("sway", &UiParticles::sway)
        .field("color", &UiParticles::color)
        .field("seed", &UiParticles::seed);
}
}  // namespace
SOULRUN_COMPONENT(UiParticles, describeUiParticles)

}  // namespace platform
