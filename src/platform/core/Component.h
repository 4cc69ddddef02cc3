#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class BoxCollider;
class SceneGraph;
class World;

// Base of every behaviour on a scene object. The world calls the hooks in the frame order:
// awake (at creation) and onEnable, start (before the first update), then per frame fixedUpdate (in each
// physics step), update and lateUpdate; trigger calls after each physics step; onDisable when the
// component or its object is switched off.
class Component {
  public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The empty defaults note that the component has nothing to do in that phase, so the world stops
    // calling it there.
    virtual void update() { unusedPhases_ |= kUpdatePhase; }
    virtual void fixedUpdate() { unusedPhases_ |= kFixedPhase; }
    virtual void lateUpdate() { unusedPhases_ |= kLatePhase; }
    virtual void onDisable() {}
    virtual void onTriggerEnter(BoxCollider& /*other*/) {}
    virtual void onTriggerStay(BoxCollider& /*other*/) {}
    virtual void onTriggerExit(BoxCollider& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    bool enabled() const { return enabled_; }
    // Switching a component off stops its update and fixedUpdate, not its routines nor its trigger calls.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    SceneGraph& graph() const;
    // Defined with World, above the core: the engine's own components below it use graph().
    World& world() const;
    template <class T>
    T* getComponent() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    std::string_view typeName() const { return typeName_; }
    // Counts up as components join the world: the world's order of components.
    std::uint64_t joinOrder() const { return joinOrder_; }
    // Expires when the component is destroyed: events and handles use it to notice a dead subscriber.
    std::weak_ptr<void> lifeToken() const { return life_; }

  protected:
    // Called in the constructor of a component that keeps something worked out from its object's world
    // placement: it is told by transformMoved() whenever that placement changes.
    void followTransform() { followsTransform_ = true; }
    // The object's world placement changed (its own, an ancestor's, or a new parent).
    virtual void transformMoved() {}

  private:
    friend class GameObject;
    friend class SceneGraph;
    friend class SceneLoader;

    GameObject* owner_ = nullptr;
    std::string_view typeName_;
    std::uint64_t joinOrder_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // onEnable was called and onDisable not since
    bool startQueued_ = false;
    bool followsTransform_ = false;
    static constexpr unsigned char kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4;
    unsigned char unusedPhases_ = 0;
};

}  // namespace platform

#include "platform/core/GameObject.h"

inline bool platform::Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

template <class T>
T* platform::Component::getComponent() const {
    return owner_->getComponent<T>();
}
