#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class GameObject;

// Runs the started routines of a world. A routine belongs to the component that started it; it ends when
// it returns, when stopped, or when that component's object is deactivated or destroyed.
class RoutineScheduler {
  public:
    RoutineScheduler() { entries_.reserve(512); }
    ~RoutineScheduler() { stopAll(); }

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopOwnedBy(const Component& owner);
    // Ends the routines of components whose object is no longer active in the hierarchy.
    void stopInactive();
    void stopAll();

    // The routine phase of a frame: resumes every routine whose wait is over.
    void resumeDue();

    std::size_t running() const;
    bool isRunning(RoutineHandle handle) const;

  private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t id = 0;
        bool stopRequested = false;
    };

    static bool due(const Routine::promise_type& p);
    void resumeEntry(std::size_t index);
    void requestStop(std::size_t index);
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool onResumeStack(std::size_t index) const;

    // Indices of the routines being resumed right now: a routine may start another one, which runs at
    // once, so resumes nest. A routine on this stack cannot be destroyed until control comes back.
    std::array<std::size_t, 64> resumeStack_{};
    std::size_t resumeDepth_ = 0;
    int passDepth_ = 0;
};

}  // namespace platform
