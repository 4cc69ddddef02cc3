#pragma once
#include <functional>

#include "platform/core/SceneGraph.h"
#include "platform/physics/Physics.h"
#include "platform/render/Presentation.h"

namespace platform {

// The running world: the scene graph, its physics and what a backend presents, and the frame that runs
// them in order. It sits above the physics, the drawing and the interface, which reach the graph only.
class World : public SceneGraph {
  public:
    World();
    ~World();

    // One frame, in the order of the phases below. Not while locked.
    void tick(float realDeltaSeconds);
    // Drops the part of a physics step that the frames so far have left over, so that the steps to come
    // fall on the frames as they would in a world that starts now (a replay of a level from its start).
    void restartPhysicsSteps() { physicsAccumulator_ = 0.0; }

    Physics& physics() { return physics_; }
    const Presentation& presentation() const { return presentation_; }
    Presentation& presentation() { return presentation_; }

    // Runs after the late updates of each frame (pending scene loads).
    void setEndOfFrame(std::function<void()> hook) { endOfFrame_ = std::move(hook); }

  private:
    void joined(Component& component) override;
    void leaving(Component& component) override;
    void switched(Component& component, bool on) override;
    void unloadingScene() override;

    void advanceClock(float realDeltaSeconds);
    void runPhysicsSteps();

    Physics physics_;
    Presentation presentation_;
    std::function<void()> endOfFrame_;
    double physicsAccumulator_ = 0.0;
};

}  // namespace platform
