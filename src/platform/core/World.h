#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/RoutineScheduler.h"
#include "platform/physics/Physics.h"
#include "platform/render/Presentation.h"

namespace platform {

class Component;
class GameObject;
class SceneManager;
class EventSystem;

// The scene graph and its lifecycle: owns the objects, runs the frame, the physics steps and the routines.
// While a frame's phases or a lifecycle pass run, the world is locked: the calls that would free what is
// being walked (destroying the scene, running a frame inside a frame) stop the program with a message
// saying what to call instead.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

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

    // One frame, in the order of the phases below. Not while locked.
    void tick(float realDeltaSeconds);
    // True while a frame's phases or a lifecycle pass (commit, scene unload, app pause or quit) run.
    bool locked() const { return lockDepth_ > 0; }
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

    Physics& physics() { return physics_; }
    const Presentation& presentation() const { return presentation_; }
    Presentation& presentation() { return presentation_; }
    RoutineScheduler& routines() { return routines_; }

    SceneManager* scenes() const { return scenes_; }
    void setScenes(SceneManager* scenes) { scenes_ = scenes; }
    EventSystem* eventSystem() const { return eventSystem_; }
    void setEventSystem(EventSystem* events) { eventSystem_ = events; }
    // Runs after the late updates of each frame (pending scene loads).
    void setEndOfFrame(std::function<void()> hook) { endOfFrame_ = std::move(hook); }

    std::size_t componentCount() const { return components_.size(); }
    // Every component of the objects in the world, in creation order.
    const std::vector<Component*>& components() const { return components_; }

  private:
    // Locks the world for its lifetime; passes nest (a template copied in during an update commits).
    class Lock {
      public:
        explicit Lock(World& world) : world_(world) { ++world_.lockDepth_; }
        ~Lock() { --world_.lockDepth_; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        World& world_;
    };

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
    void wake(Component& component);
    void sendEnable(Component& component);
    void sendDisable(Component& component);
    void destroyWhere(const std::function<bool(const GameObject&)>& doomed);

    void advanceClock(float realDeltaSeconds);
    void runPendingStarts();
    void runPhysicsSteps();
    // Calls one per-frame hook on every started, active component that has one, in creation order.
    void runPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)());

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // of objects in the world, in creation order
    std::vector<Component*> pendingStart_;
    // components that may still do something in fixedUpdate, update and lateUpdate
    std::vector<Component*> fixedList_, updateList_, lateList_;
    Physics physics_;
    Presentation presentation_;
    std::uint64_t nextJoinOrder_ = 0;
    RoutineScheduler routines_;
    SceneManager* scenes_ = nullptr;
    EventSystem* eventSystem_ = nullptr;
    std::function<void()> endOfFrame_;
    double physicsAccumulator_ = 0.0;
    int lockDepth_ = 0;
};

}  // namespace platform
