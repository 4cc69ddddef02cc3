/*
 * Carries objects from staged to running to destroyed. commit() joins staged objects, then wakes
 * and enables their components; sendEnable() queues them for runPendingStarts(), which enters them
 * in the per-frame lists that runPhase() walks. Handlers may switch, move or add things in the
 * middle of a pass, so flags are set before handlers are called, activity is checked again
 * afterwards, and several loops go by index. objects_ owns the objects, while the other lists hold
 * plain pointers that must be dropped before the objects are freed.
 */
#include "platform/core/SceneGraph.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

SceneGraph::SceneGraph() {
    // Room made up front: the vectors do not reallocate until the world outgrows these sizes.
    objects_.reserve(4096);
    components_.reserve(8192);
    for (auto* list : {&fixedList_, &updateList_, &lateList_}) list->reserve(8192);
    pendingStart_.reserve(1024);
}

// World's destructor destroys the objects while it can still hear them leave.
SceneGraph::~SceneGraph() = default;

// The reference stays good when objects_ grows, since the vector moves the owning pointers and not
// the objects. Until commit() sets inWorld_, roots(), find() and findWithTag() pass over the
// object.
GameObject& SceneGraph::stageObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *objects_.back();
}

// Parents go before their children, both in `order` and in the join numbers their components
// receive.
void SceneGraph::enterWorld(GameObject& object, std::vector<GameObject*>& order) {
    object.inWorld_ = true;
    order.push_back(&object);
    for (auto& c : object.components_) join(*c);
    for (GameObject* child : object.children_) enterWorld(*child, order);
}

// Two passes: the whole batch joins and gets its active flags before the first awake() runs, so a
// handler in the first root can already find the last one. If a handler activates an object
// further down `order` early, its later turn repeats nothing, because wake() and sendEnable() keep
// their own flags.
void SceneGraph::commit(const std::vector<GameObject*>& roots) {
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

// No onDisable() or leaving() is sent, as these objects never joined. Each root is first unlinked
// from its parent, which may outlive it and would otherwise keep a dangling child pointer.
void SceneGraph::discard(const std::vector<GameObject*>& roots) {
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
    // Compares addresses collected beforehand, so no parent or child link is followed while
    // objects are being freed.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}

void SceneGraph::wake(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    component.awake();
}

// enableSent_ pairs the calls: a second onEnable() needs an onDisable() in between. It is set
// before the handler, so a component that disables itself inside onEnable() does get its
// onDisable(); it is still queued for start, and runPendingStarts() skips it while it is off.
void SceneGraph::sendEnable(Component& component) {
    if (component.enableSent_ || !component.enabled_) return;
    component.enableSent_ = true;
    switched(component, true);
    component.onEnable();
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

// Does not look at enabled_, which is already false when componentEnabledChanged() calls this. A
// component that was never enabled hears nothing.
void SceneGraph::sendDisable(Component& component) {
    if (!component.enableSent_) return;
    component.enableSent_ = false;
    switched(component, false);
    component.onDisable();
}

void SceneGraph::activateComponents(GameObject& object) {
    // index loop: awake may add components (a template copied into the scene)
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // An earlier component's handler may have switched the object off. The rest then wait for
        // its next activation, which starts again at index 0 and passes over what was already
        // done.
        if (!object.activeInHierarchy_) return;
        Component& c = *object.components_[i];
        wake(c);
        if (object.activeInHierarchy_) sendEnable(c);
    }
}

void SceneGraph::deactivateComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) sendDisable(*object.components_[i]);
}

// Stores the new flag before calling handlers, so they read the state being entered. Children are
// walked even when this object's flag did not change.
void SceneGraph::walkChanged(GameObject& object, bool parentActive) {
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
    for (std::size_t i = 0; i < object.children_.size();) i = walkChild(object, i);
}

std::size_t SceneGraph::walkChild(GameObject& object, std::size_t index) {
    GameObject* child = object.children_[index];
    // Noted before the walk, since handlers may change the list. With children A, B, C, if A is
    // moved away during its turn, B stands at 0 afterwards and 0 is returned, where index + 1
    // would have skipped it.
    GameObject* next = index + 1 < object.children_.size() ? object.children_[index + 1] : nullptr;
    walkChanged(*child, object.activeInHierarchy_);
    const std::vector<GameObject*>& children = object.children_;
    if (index < children.size() && children[index] == child) return index + 1;
    // A handler re-parented the child, or a sibling, while it was walked: go on from the sibling that was
    // next, wherever it stands now, so that none is skipped. An object walked twice is left as it is.
    const auto at = std::find(children.begin(), children.end(), next);
    if (next && at != children.end()) return static_cast<std::size_t>(at - children.begin());
    // No next sibling to look for, or it has left as well: carry on at the same position, capped
    // so the caller's loop ends when the list has shrunk.
    return std::min(index, children.size());
}

void SceneGraph::activeChanged(GameObject& object) {
    // A staged object has no lifecycle yet; commit() works out its activity when it enters.
    if (!object.inWorld_) return;
    // From the flags themselves, not the parent's activeInHierarchy: during a pass that walks the parent's
    // siblings, an object moved under one the pass has not reached yet would follow its stale flag.
    bool parentActive = true;
    for (const GameObject* above = object.parent_; above && parentActive; above = above->parent_)
        parentActive = above->activeSelf_;
    const bool was = object.activeInHierarchy_;
    walkChanged(object, parentActive);
    // Done after the walk, when the flags below this object have been updated and its onDisable()
    // handlers have run.
    if (was && !object.activeInHierarchy_) routines_.stopInactive();
}

void SceneGraph::join(Component& component) {
    component.joinOrder_ = nextJoinOrder_++;
    components_.push_back(&component);
    joined(component);
}

// On an active object awake() and onEnable() run at once, inside the call that adds the component;
// start() waits in the queue. On an inactive object both wait for activateComponents().
void SceneGraph::componentAdded(Component& component) {
    join(component);
    if (component.owner_->activeInHierarchy_) {
        wake(component);
        if (component.owner_->activeInHierarchy_) sendEnable(component);
    }
}

// While the object is inactive nothing is sent: enabled_ is read when it is next activated.
void SceneGraph::componentEnabledChanged(Component& component) {
    if (!component.owner_->inWorld_ || !component.owner_->activeInHierarchy_) return;
    if (component.enabled_) {
        // Needed when another component's awake() enables this one before its own turn; otherwise
        // awoken_ makes it do nothing.
        wake(component);
        sendEnable(component);
    } else {
        sendDisable(component);
    }
}

// Judges an object by its root, so a child shares its root's fate and its own keepAlive has no
// effect. The order matters: onDisable() runs while the whole scene still exists, then routines
// stop, then leaving() is sent.
void SceneGraph::destroyWhere(const std::function<bool(const GameObject&)>& doomed) {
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
        leaving(*c);
        return true;
    });
    // These are plain pointers, and rootOf() reads through them, so they are purged while the
    // objects still exist.
    for (auto* list : {&pendingStart_, &fixedList_, &updateList_, &lateList_})
        std::erase_if(*list, [&](Component* c) { return doomed(*rootOf(c->gameObject())); });
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return o->inWorld_ && doomed(*rootOf(*o)); });
}

void SceneGraph::destroySceneObjects() {
    SOULRUN_ASSERT(
        !locked(),
        "SceneGraph::destroySceneObjects() called during a frame or a lifecycle pass would free the "
        "components being walked; call SceneManager::loadScene() or loadSceneAsync(), which "
        "replace the scene at the end of the frame");
    unloadingScene();
    destroyWhere([](const GameObject& root) { return !root.keepAlive; });
}

// Unlike destroySceneObjects(), this sends no onDisable(), and it frees kept-alive and staged
// objects too. Routines stop first, while their owners still exist.
void SceneGraph::destroyAll() {
    SOULRUN_ASSERT(
        !locked(),
        "SceneGraph::destroyAll() called during a frame or a lifecycle pass would free the components "
        "being walked; it shuts the world down between frames (a scene change is "
        "SceneManager::loadScene())");
    routines_.stopAll();
    for (Component* c : components_) leaving(*c);
    components_.clear();
    for (auto* list : {&pendingStart_, &fixedList_, &updateList_, &lateList_}) list->clear();
    objects_.clear();
}

std::vector<GameObject*> SceneGraph::roots() const {
    std::vector<GameObject*> result;
    for (const auto& o : objects_)
        if (o->inWorld_ && !o->parent_) result.push_back(o.get());
    return result;
}

// For "A/B/C" the head is "A" and "B/C" goes to findPath(). When several roots share a name, one
// without the rest of the path does not end the search. Inactive objects are found too, unlike in
// findWithTag().
GameObject* SceneGraph::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->inWorld_ || o->parent_ || o->name != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* found = o->findPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* SceneGraph::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->inWorld_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

void SceneGraph::runPendingStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even if the component is skipped: one that is off now can then be queued again
        // by its next sendEnable().
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before start(), so switching the component off and on inside it does not queue a
        // second start. Components enabled by a start() join the end of the queue and are handled
        // in this same pass.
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

void SceneGraph::runPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)()) {
    bool someUnused = false;
    // index loop: a hook may bring new components into the world, which join the end of the list
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        (c->*hook)();
        someUnused = someUnused || (c->unusedPhases_ & phase);
    }
    // Dropped after the loop, because erasing inside it would shift the indices. The removal
    // lasts: runPendingStarts() adds a component to the lists a single time.
    if (someUnused) std::erase_if(list, [phase](Component* c) { return (c->unusedPhases_ & phase) != 0; });
}

// Goes by the object's activity alone, so a disabled component on an active object is told as
// well.
void SceneGraph::sendApplicationPause(bool paused) {
    const Lock lock(*this);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->gameObject().activeInHierarchy()) components_[i]->onApplicationPause(paused);
}

void SceneGraph::sendApplicationQuit() {
    // Held while the handlers run, so one that tries to destroy the scene meets the assertion
    // instead of freeing what is being walked.
    const Lock lock(*this);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->gameObject().activeInHierarchy()) components_[i]->onApplicationQuit();
}

void SceneGraph::runFixedUpdates() {
    runPhase(fixedList_, Component::kFixedPhase, &Component::fixedUpdate);
}

void SceneGraph::runUpdates() {
    runPhase(updateList_, Component::kUpdatePhase, &Component::update);
}

void SceneGraph::runLateUpdates() {
    runPhase(lateList_, Component::kLatePhase, &Component::lateUpdate);
}

}  // namespace platform
