#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/RoutineScheduler.h"

namespace platform {

class Component;
class GameObject;
class SceneManager;
class EventSystem;

// The scene objects and their lifecycle: owns the objects, brings them into play (awake, onEnable, start),
// switches them on and off, and runs the per-component phases and the routines that World's frame calls.
// While a phase or a lifecycle pass runs, the graph is locked: the calls that would free what is being
// walked (destroying the scene, running a frame inside a frame) stop the program with a message saying
// what to call instead. World, above the physics, drawing and interface, is the only kind of graph: it
// hears when a component joins, leaves or is switched on or off.
class SceneGraph {
  public:
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    // A new object that is not yet part of the running world; commit() brings it (and its children) in.
    GameObject& stageObject(std::string name);
    // Brings staged objects into the world: for each active object in order, awake() and onEnable() of its
    // components; start() follows at the beginning of the next frame.
    void commit(const std::vector<GameObject*>& roots);
    // Destroys staged objects that were never committed (a load that failed).
    void discard(const std::vector<GameObject*>& roots);
    // Destroys every object that is not kept alive (a scene load). Not while locked: a scene is replaced
    // during a frame with SceneManager::loadScene(), which does it at the end of the frame.
    void destroySceneObjects();
    // Destroys everything (shutting the world down). Not while locked.
    void destroyAll();

    std::vector<GameObject*> roots() const;
    // "Player/Zuzuze": a root object's name, then child names.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;

    // True while a frame's phases or a lifecycle pass (commit, scene unload, app pause or quit) run.
    bool locked() const { return lockDepth_ > 0; }
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

    RoutineScheduler& routines() { return routines_; }

    // The scene manager and the event system that serve this graph register here, so that components can
    // reach them; the core only keeps the pointers.
    SceneManager* scenes() const { return scenes_; }
    void setScenes(SceneManager* scenes) { scenes_ = scenes; }
    EventSystem* eventSystem() const { return eventSystem_; }
    void setEventSystem(EventSystem* events) { eventSystem_ = events; }

    std::size_t componentCount() const { return components_.size(); }
    // Every component of the objects in the world, in creation order.
    const std::vector<Component*>& components() const { return components_; }

  protected:
    SceneGraph();
    ~SceneGraph();

    // Locks the graph for its lifetime; passes nest (a template copied in during an update commits).
    class Lock {
      public:
        explicit Lock(SceneGraph& graph) : graph_(graph) { ++graph_.lockDepth_; }
        ~Lock() { --graph_.lockDepth_; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SceneGraph& graph_;
    };

    // What World is told: a component joined or is leaving the graph, or its onEnable is about to be called
    // (true) or its onDisable (false); the scene's objects are about to be destroyed.
    virtual void joined(Component& component) = 0;
    virtual void leaving(Component& component) = 0;
    virtual void switched(Component& component, bool on) = 0;
    virtual void unloadingScene() = 0;

    // start() of components enabled since the last frame.
    void runPendingStarts();
    // Calls fixedUpdate() of every started, active component that has one, in creation order.
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();

  private:
    friend class GameObject;
    void activeChanged(GameObject& object);
    void componentAdded(Component& component);
    void join(Component& component);
    void componentEnabledChanged(Component& component);
    friend class Component;

    void enterWorld(GameObject& object, std::vector<GameObject*>& order);
    void activateComponents(GameObject& object);
    void deactivateComponents(GameObject& object);
    void walkChanged(GameObject& object, bool parentActive);
    std::size_t walkChild(GameObject& object, std::size_t index);
    void wake(Component& component);
    void sendEnable(Component& component);
    void sendDisable(Component& component);
    void destroyWhere(const std::function<bool(const GameObject&)>& doomed);

    // Calls one per-frame hook on every started, active component that has one, in creation order.
    void runPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)());

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // of objects in the world, in creation order
    std::vector<Component*> pendingStart_;
    // components that may still do something in fixedUpdate, update and lateUpdate
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::uint64_t nextJoinOrder_ = 0;
    RoutineScheduler routines_;
    SceneManager* scenes_ = nullptr;
    EventSystem* eventSystem_ = nullptr;
    int lockDepth_ = 0;
};

}  // namespace platform
