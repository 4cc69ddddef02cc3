#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// The scene's fog and light. Process-wide like the camera colour it is blended with; each scene load
// sets it from the scene file.
struct RenderSettings {
    // what a scene without render settings gets
    static constexpr bool kDefaultFog = false;
    static constexpr glm::vec4 kDefaultFogColor{0.5f, 0.55f, 0.6f, 1.0f};
    static constexpr float kDefaultFogStartDistance = 25.0f;
    static constexpr float kDefaultFogEndDistance = 140.0f;
    static constexpr glm::vec3 kDefaultAmbientLight{0.38f, 0.38f, 0.44f};
    static constexpr glm::vec3 kDefaultLightDirection{-0.35f, -1.0f, 0.45f};

    static inline bool fog = kDefaultFog;
    static inline glm::vec4 fogColor = kDefaultFogColor;
    static inline float fogStartDistance = kDefaultFogStartDistance;
    static inline float fogEndDistance = kDefaultFogEndDistance;
    static inline glm::vec3 ambientLight = kDefaultAmbientLight;
    static inline glm::vec3 lightDirection = kDefaultLightDirection;

    static void reset() {
        fog = kDefaultFog;
        fogColor = kDefaultFogColor;
        fogStartDistance = kDefaultFogStartDistance;
        fogEndDistance = kDefaultFogEndDistance;
        ambientLight = kDefaultAmbientLight;
        lightDirection = kDefaultLightDirection;
    }
};

}  // namespace platform
