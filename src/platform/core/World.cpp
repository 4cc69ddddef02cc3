/*
 * Owns the scene objects and drives their components through awake, enable, start, the frame
 * phases, disable and destruction. Objects are staged first; commit() brings whole trees into the
 * world, registers their components with physics and presentation and wakes the active ones.
 * Enabled components queue for start() and only then join the per-frame lists that tick() walks.
 * Flags on the components keep awake, enable and start from being sent twice. tick() and commit()
 * hold a Lock while they call hooks, and the calls that free a scene or the whole world assert
 * that none is held.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"

namespace platform {

World::World() {
    objects_.reserve(4096);
    components_.reserve(8192);
    for (auto* list : {&fixedList_, &updateList_, &lateList_}) list->reserve(8192);
    pendingStart_.reserve(1024);
}

World::~World() {
    destroyAll();
}

GameObject& World::stageObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *objects_.back();
}

// Depth first, parent before children; commit() wakes objects in this order, and join() numbers
// their components in it too.
void World::enterWorld(GameObject& object, std::vector<GameObject*>& order) {
    object.inWorld_ = true;
    order.push_back(&object);
    for (auto& c : object.components_) join(*c);
    for (GameObject* child : object.children_) enterWorld(*child, order);
}

// Works in two passes: every object of the batch is in the world before the first awake runs, so
// an awake can already find the others.
void World::commit(const std::vector<GameObject*>& roots) {
    const Lock lock(*this);
    std::vector<GameObject*> order;
    for (GameObject* root : roots) {
        enterWorld(*root, order);
        root->refreshActiveInHierarchy(root->parent_ ? root->parent_->activeInHierarchy_ : true);
    }
    // awake and onEnable per object in order; an object made inactive meanwhile waits for its activation
    for (GameObject* object : order)
        if (object->activeInHierarchy_) activateComponents(*object);
}

// Frees staged trees without sending a hook. components_ is not cleaned here, so the roots must
// not have been committed, or it would keep dangling pointers.
void World::discard(const std::vector<GameObject*>& roots) {
    std::vector<const GameObject*> doomed;
    std::function<void(const GameObject&)> collect = [&](const GameObject& o) {
        doomed.push_back(&o);
        for (const GameObject* c : o.children_) collect(*c);
    };
    for (GameObject* root : roots) {
        if (root->parent_) {
            auto& siblings = root->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
            root->parent_ = nullptr;
        }
        collect(*root);
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}

void World::wake(Component& component) {
    if (component.awoken_) return;
    // Set before the call, so that an awake that leads back here does not run twice.
    component.awoken_ = true;
    component.awake();
}

// Sent once per switch-on, with enableSent_ pairing it with sendDisable(). Physics and
// presentation are told before onEnable() runs. started_ keeps a later enable from queueing
// start() again.
void World::sendEnable(Component& component) {
    if (component.enableSent_ || !component.enabled_) return;
    component.enableSent_ = true;
    physics_.switched(component, true);
    presentation_.switched(component, true);
    component.onEnable();
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

// Does nothing unless an enable was sent, so a component disabled under an inactive object gets no
// second onDisable().
void World::sendDisable(Component& component) {
    if (!component.enableSent_) return;
    component.enableSent_ = false;
    physics_.switched(component, false);
    presentation_.switched(component, false);
    component.onDisable();
}

void World::activateComponents(GameObject& object) {
    // index loop: awake may add components (a template copied into the scene)
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // A hook of an earlier component may have switched the object off; the rest then wait for
        // its next activation.
        if (!object.activeInHierarchy_) return;
        Component& c = *object.components_[i];
        wake(c);
        if (object.activeInHierarchy_) sendEnable(c);
    }
}

void World::deactivateComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) sendDisable(*object.components_[i]);
}

// Passes a change down from parent to child and sends hooks only where the result flips. Under a
// parent just switched off, an active child turns inactive and is disabled, while a child with
// activeSelf_ false was inactive before and gets nothing.
void World::walkChanged(GameObject& object, bool parentActive) {
    const bool was = object.activeInHierarchy_;
    const bool now = parentActive && object.activeSelf_;
    object.activeInHierarchy_ = now;
    if (was != now) {
        if (now)
            activateComponents(object);
        else
            deactivateComponents(object);
    }
    // a handler above may have changed this object's flags again; its children follow what holds now
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        walkChanged(*object.children_[i], object.activeInHierarchy_);
}

void World::activeChanged(GameObject& object) {
    if (!object.inWorld_) return;
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool was = object.activeInHierarchy_;
    walkChanged(object, parentActive);
    if (was && !object.activeInHierarchy_) routines_.stopInactive();
}

void World::join(Component& component) {
    component.joinOrder_ = nextJoinOrder_++;
    components_.push_back(&component);
    physics_.add(component);
    presentation_.add(component);
}

void World::componentAdded(Component& component) {
    join(component);
    if (component.owner_->activeInHierarchy_) {
        wake(component);
        if (component.owner_->activeInHierarchy_) sendEnable(component);
    }
}

void World::componentEnabledChanged(Component& component) {
    if (!component.owner_->inWorld_ || !component.owner_->activeInHierarchy_) return;
    if (component.enabled_) {
        wake(component);
        sendEnable(component);
    } else {
        sendDisable(component);
    }
}

// Removes whole trees: doomed is asked about the root above each object, so a child is kept or
// lost with its root, whatever its own flags say. onDisable() goes to the doomed components before
// any of them leaves the lists, so a handler can still reach the others.
void World::destroyWhere(const std::function<bool(const GameObject&)>& doomed) {
    auto rootOf = [](const GameObject& o) {
        const GameObject* r = &o;
        while (r->parent_) r = r->parent_;
        return r;
    };
    const Lock lock(*this);
    // an unloaded scene's components are switched off first, as the engine the game was made for does
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (doomed(*rootOf(components_[i]->gameObject()))) sendDisable(*components_[i]);
    for (Component* c : components_)
        if (doomed(*rootOf(c->gameObject()))) routines_.stopOwnedBy(*c);
    std::erase_if(components_, [&](Component* c) {
        if (!doomed(*rootOf(c->gameObject()))) return false;
        physics_.remove(*c);
        presentation_.remove(*c);
        return true;
    });
    for (auto* list : {&pendingStart_, &fixedList_, &updateList_, &lateList_})
        std::erase_if(*list, [&](Component* c) { return doomed(*rootOf(c->gameObject())); });
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return o->inWorld_ && doomed(*rootOf(*o)); });
}

void World::destroySceneObjects() {
    SOULRUN_ASSERT(!locked(),
                   "World::destroySceneObjects() called during a frame or a lifecycle pass would free the "
                   "components being walked; call SceneManager::loadScene() or loadSceneAsync(), which "
                   "replace the scene at the end of the frame");
    if (eventSystem_) eventSystem_->reset();  // presses and drags on the old scene's elements end with it
    destroyWhere([](const GameObject& root) { return !root.keepAlive; });
}

// Unlike destroyWhere(), this sends no onDisable() of its own. Routines are stopped first, because
// destroying a suspended coroutine destroys its locals, which may refer to objects freed below.
void World::destroyAll() {
    SOULRUN_ASSERT(!locked(),
                   "World::destroyAll() called during a frame or a lifecycle pass would free the components "
                   "being walked; it shuts the world down between frames (a scene change is "
                   "SceneManager::loadScene())");
    routines_.stopAll();
    for (Component* c : components_) {
        physics_.remove(*c);
        presentation_.remove(*c);
    }
    components_.clear();
    for (auto* list : {&pendingStart_, &fixedList_, &updateList_, &lateList_}) list->clear();
    objects_.clear();
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> result;
    for (const auto& o : objects_)
        if (o->inWorld_ && !o->parent_) result.push_back(o.get());
    return result;
}

// For "Road/Lamp" the head is "Road", and findPath() looks for "Lamp" under each root of that name
// until one has it. Inactive roots count too.
GameObject* World::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->inWorld_ || o->parent_ || o->name != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* found = o->findPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Passes over inactive objects; with several matches the one staged earliest wins.
GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->inWorld_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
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
        if (eventSystem_) eventSystem_->process();  // pointer and drag events of this frame
        runPhase(updateList_, Component::kUpdatePhase, &Component::update);  // update()
        routines_.resumeDue();                                               // routines whose waits are over
        runPhase(lateList_, Component::kLatePhase, &Component::lateUpdate);  // lateUpdate()
    }
    if (endOfFrame_) endOfFrame_();  // scene loads asked for during the frame, with the world unlocked
}

// A stall of 0.5 s at time scale 1 moves Time::time by 1/3 s and realtimeSinceStartup by 0.5 s. At
// scale 0 scaled time stands still while real time goes on; a negative delta counts as 0.
void World::advanceClock(float realDeltaSeconds) {
    const float real = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = real;
    Time::deltaTime = real * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += std::max(0.0f, realDeltaSeconds);  // the wall clock is not clamped
}

void World::runPendingStarts() {
    // The size is read each round: a component that a start() enables for the first time is
    // started in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even when the component is then skipped, so that its next enable queues it
        // again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        // the per-frame lists take a component once it has started: the many that sit on objects never
        // switched on (templates, pooled copies) cost the frame nothing
        fixedList_.push_back(c);
        updateList_.push_back(c);
        lateList_.push_back(c);
        c->start();
    }
    pendingStart_.clear();
}

void World::runPhysicsSteps() {
    // Time left from earlier frames counts in: 0.01 s kept plus a frame of 0.035 s gives 0.045, so
    // two steps of 0.02 run and 0.005 stays for the next frame.
    physicsAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    // A step of 0 would never use up the accumulator, and the loop below would not end.
    if (step <= 0.0) return;
    while (physicsAccumulator_ >= step) {
        physicsAccumulator_ -= step;
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        runPhase(fixedList_, Component::kFixedPhase, &Component::fixedUpdate);
        physics_.deliverContacts();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
}

// unusedPhases_ is read after the hook, so a bit set during the call counts at once. Marked
// components leave after the loop, as erasing inside it would shift the next one into the current
// index and skip it. They do not come back: the lists are filled only when a component starts.
void World::runPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)()) {
    bool someUnused = false;
    // index loop: a hook may bring new components into the world, which join the end of the list
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        (c->*hook)();
        someUnused = someUnused || (c->unusedPhases_ & phase);
    }
    if (someUnused) std::erase_if(list, [phase](Component* c) { return (c->unusedPhases_ & phase) != 0; });
}

void World::sendApplicationPause(bool paused) {
    const Lock lock(*this);
    // enabled_ is not looked at: a disabled component on an active object is told too.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->gameObject().activeInHierarchy()) components_[i]->onApplicationPause(paused);
}

void World::sendApplicationQuit() {
    const Lock lock(*this);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->gameObject().activeInHierarchy()) components_[i]->onApplicationQuit();
}

}  // namespace platform
