#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include "platform/core/Coroutine.h"

namespace platform {

// A timed sequence: a C++20 coroutine that a component starts with startRoutine(). It runs at once up to
// its first wait, then resumes in the routine phase of later frames when its wait is over.
class Routine {
  public:
    enum class WaitKind : std::uint8_t { None, ScaledSeconds, RealSeconds, NextFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0.0;      // Time::time or Time::realtimeSinceStartup to resume at
        std::uint64_t frame = 0;  // NextFrame: the frame that suspended
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // game logic during play never throws: an exception that leaves a routine is a programming error
        void unhandled_exception() noexcept;

        // Coroutine frames come from a pool of size classes: steady play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size) noexcept;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Frames currently taken from the pool and blocks held in it (for tests and benchmarks).
    static std::size_t poolBlocksInUse();

  private:
    Handle handle_{};
};

// Waits `seconds` of scaled time: frozen while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Identifies one started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace platform
