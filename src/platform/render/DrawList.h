#pragma once
// What a backend draws in one frame, gathered from the world's cameras, mesh renderers and canvases.
// Plain data: the containers are reserved once and reused frame after frame.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/RenderSettings.h"
#include "platform/ui/GraphicStyle.h"

namespace platform {

struct BoxInstance {
    glm::mat4 model{1.0f};  // unit cube [-0.5, 0.5]^3 to world
    glm::vec4 color{1.0f};
};

struct CameraView {
    glm::vec3 position{0, 3, -6};
    glm::vec3 target{0, 1, 10};
    float fovYDegrees = 60.0f;
    float nearZ = 0.1f;
    float farZ = 300.0f;
    glm::vec4 background{0.4f, 0.6f, 0.9f, 1.0f};
};

struct FogView {
    bool enabled = RenderSettings::kDefaultFog;
    glm::vec4 color = RenderSettings::kDefaultFogColor;
    float start = RenderSettings::kDefaultFogStartDistance;
    float end = RenderSettings::kDefaultFogEndDistance;
};

// One interface element, in screen pixels with the origin at the top left, in back-to-front order.
struct UiItem {
    enum class Kind : std::uint8_t { Quad, Text, Texture } kind = Kind::Quad;
    glm::vec4 rect{0};  // x, y, width, height
    glm::vec4 color{1.0f};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;         // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
                                // and then clockwise: 1 right, 2 bottom, 3 left
    bool fillClockwise = true;  // Radial360
    const std::string* text = nullptr;  // Kind::Text; points into the Text component, valid for the frame
    float fontSize = 24.0f;             // pixels
    // The least size the text comes down to, to fit its rect: its own size when the player's text size
    // draws it larger, or its smallest size. 0: drawn at fontSize whatever the rect.
    float smallestFontSize = 0.0f;
    float textScale = 1.0f;  // drawn this many times fontSize (a pulse); glyphs come at fontSize
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    const std::string* texture = nullptr;  // Kind::Texture: a file name under content/textures
};

struct DrawList {
    CameraView camera;
    FogView fog;
    glm::vec3 lightDirection = RenderSettings::kDefaultLightDirection;  // direction the light travels
    glm::vec3 lightColor{0.8f, 0.78f, 0.72f};
    glm::vec3 ambient = RenderSettings::kDefaultAmbientLight;
    std::vector<BoxInstance> boxes;
    std::vector<UiItem> ui;

    // What every holder of a draw list (the builder, a backend keeping a copy) reserves, so that a frame
    // that draws more than the ones before it still allocates nothing.
    static constexpr std::size_t kBoxCapacity = 8192, kUiCapacity = 512;
    void reserve() {
        boxes.reserve(kBoxCapacity);
        ui.reserve(kUiCapacity);
    }
    void clear() {
        boxes.clear();
        ui.clear();
    }
};

}  // namespace platform
