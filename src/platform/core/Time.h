#pragma once
#include <cstdint>

namespace platform {

// Process-wide clock of the frame being run. Inside a physics step `deltaTime` is the step's duration.
struct Time {
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame (or of this physics step)
    static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame, clamped
    static constexpr float kDefaultFixedDeltaTime = 0.02f;        // the step the scene tuning is made for
    static inline float fixedDeltaTime = kDefaultFixedDeltaTime;  // physics step, scaled seconds
    static inline float timeScale = 1.0f;
    // The player's game speed (an assist): scaled time runs at timeScale × playSpeed of the real time, so
    // everything timed in scaled seconds, the physics steps too, slows down together and the tuning stays.
    static inline float playSpeed = 1.0f;
    static inline double time = 0.0;  // scaled seconds since start
    static inline double realtimeSinceStartup = 0.0;
    static inline std::uint64_t frameCount = 0;
    static inline bool inFixedStep = false;

    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static void reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        fixedDeltaTime = kDefaultFixedDeltaTime;
        timeScale = 1.0f;
        playSpeed = 1.0f;
        time = realtimeSinceStartup = 0.0;
        frameCount = 0;
        inFixedStep = false;
    }
};

}  // namespace platform
