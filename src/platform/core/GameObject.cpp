/*
 * Keeps the tree of scene objects: links between parent and children, the active flags, lookups by
 * path and the owned components. Changes to the flag, the parent or the components are made here
 * first and then passed on to the scene graph, the latter two only once the object is in the
 * world. Every change of structure also moves on a shared generation counter, which tells holders
 * of looked-up pointers to search again.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/SceneGraph.h"

namespace platform {

GameObject::GameObject(SceneGraph& graph, std::string objectName)
    : name(std::move(objectName)), graph_(&graph) {}

GameObject::~GameObject() {
    ++hierarchyGeneration_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    graph_->activeChanged(*this);
}

// An object counts as active only while it and all its ancestors are switched on, so the result is
// handed down the whole subtree.
void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (GameObject* c : children_) c->refreshActiveInHierarchy(activeInHierarchy_);
}

// A null parent makes the object a root. The walk up from the new parent must not meet this
// object, since path() and the recursive walks would then never end.
void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) return;
    for (const GameObject* above = newParent; above; above = above->parent_)
        SOULRUN_ASSERT(above != this,
                       "GameObject::setParent() to one of the object's own children or their children would "
                       "make the hierarchy a loop: move that child out first (setParent on it), or choose a "
                       "parent outside the object");
    ++hierarchyGeneration_;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Only after the new parent is in place, because the world placement depends on it.
    transform.moved();
    if (inWorld_) graph_->activeChanged(*this);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// Walks one segment at a time: "../Panel" goes to the parent, then to its child Panel. Empty
// segments and "." stay put, an empty path gives the object itself, and a missing child or ".."
// above a root gives null.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        if (head == "..")
            current = current->parent_;
        else if (head != "." && !head.empty())
            current = current->findChild(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void GameObject::placementChanged() {
    // The count spares objects without followers the walk over their components.
    if (transformFollowers_ == 0) return;
    for (const auto& c : components_)
        if (c->followsTransform_) c->transformMoved();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Counted once, here, so a component must have called followTransform() before it is attached.
    if (component->followsTransform_) ++transformFollowers_;
    ++hierarchyGeneration_;
    // Taken before the move below leaves the pointer empty.
    Component& added = *component;
    components_.push_back(std::move(component));
    if (inWorld_) graph_->componentAdded(added);
}

}  // namespace platform
