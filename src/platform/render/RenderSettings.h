#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// The scene's fog and light. Process-wide like the camera colour it is blended with; each scene load
// sets it from the scene file.
struct RenderSettings {
    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.5f, 0.55f, 0.6f, 1.0f};
    static inline float fogStartDistance = 25.0f;
    static inline float fogEndDistance = 140.0f;
    static inline glm::vec3 ambientLight{0.38f, 0.38f, 0.44f};
    static inline glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f};

    static void reset() {
        fog = false;
        fogColor = {0.5f, 0.55f, 0.6f, 1.0f};
        fogStartDistance = 25.0f;
        fogEndDistance = 140.0f;
        ambientLight = {0.38f, 0.38f, 0.44f};
        lightDirection = {-0.35f, -1.0f, 0.45f};
    }
};

}  // namespace platform
