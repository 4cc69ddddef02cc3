#include "platform/world/World.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"

namespace platform {

World::World() = default;

World::~World() {
    destroyAll();
}

// Every object of the graph is made by World's graph, so a graph object's world is this one.
World& GameObject::world() const {
    return static_cast<World&>(*graph_);
}

World& Component::world() const {
    return gameObject().world();
}

void World::joined(Component& component) {
    physics_.add(component);
    presentation_.add(component);
}

void World::leaving(Component& component) {
    physics_.remove(component);
    presentation_.remove(component);
}

void World::switched(Component& component, bool on) {
    physics_.switched(component, on);
    presentation_.switched(component, on);
}

void World::unloadingScene() {
    if (EventSystem* events = eventSystem())
        events->reset();  // presses and drags on the old scene's elements end with it
}

void World::tick(float realDeltaSeconds) {
    SOULRUN_ASSERT(!locked(),
                   "World::tick() called from inside a frame or a lifecycle pass; a frame runs "
                   "from the program's loop, never from a component");
    {
        const Lock lock(*this);
        // the frame is counted at its beginning, so that a routine told to wait for the next frame between
        // two frames resumes in the coming one
        ++Time::frameCount;
        advanceClock(realDeltaSeconds);  // frame time, scaled by the time scale, clamped against stalls
        runPendingStarts();              // start() of components enabled since the last frame
        runPhysicsSteps();               // fixedUpdate() and body moves per step, then trigger contacts
        if (EventSystem* events = eventSystem()) events->process();  // pointer and drag events of this frame
        runUpdates();                                                // update()
        routines().resumeDue();                                      // routines whose waits are over
        runLateUpdates();                                            // lateUpdate()
    }
    if (endOfFrame_) endOfFrame_();  // scene loads asked for during the frame, with the world unlocked
}

void World::advanceClock(float realDeltaSeconds) {
    const float real = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = real;
    Time::deltaTime = real * Time::timeScale * Time::playSpeed;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += std::max(0.0f, realDeltaSeconds);  // the wall clock is not clamped
}

void World::runPhysicsSteps() {
    physicsAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    if (step <= 0.0) return;
    while (physicsAccumulator_ >= step) {
        physicsAccumulator_ -= step;
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        runFixedUpdates();
        physics_.deliverContacts();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
}

}  // namespace platform
