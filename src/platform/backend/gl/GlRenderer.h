#pragma once
// Draws one frame's DrawList with OpenGL 3.3 core: every box in one instanced draw call, lit by one
// directional light and ambient, with linear fog; then the interface items in order, batched while
// they share a texture.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "platform/backend/gl/GlApi.h"

#include "platform/backend/gl/GlFontCache.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/backend/gl/TextLayout.h"
#include "platform/render/DrawList.h"

namespace platform {

class GlRenderer {
  public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL 3.3 context. Reads fonts from, and textures under, the content directory.
    bool init(const std::string& contentDir, std::string& error);

    // Draws into the current framebuffer of `viewport` pixels.
    void render(const DrawList& drawList, glm::ivec2 viewport);

    static glm::mat4 viewMatrix(const CameraView& camera);
    static glm::mat4 projectionMatrix(const CameraView& camera, glm::ivec2 viewport);

  private:
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;  // 0..1 across the item's rect, y downwards
        glm::vec4 fill;   // method, amount, origin, clockwise
    };
    struct Batch {
        GLuint texture;
        GLint first;
        GLsizei count;
    };

    bool initBoxes(std::string& error);
    bool initUi(std::string& error);
    void drawBoxes(const DrawList& drawList, glm::ivec2 viewport);
    void drawUi(const DrawList& drawList, glm::ivec2 viewport);
    void addQuad(GLuint texture, glm::vec4 rect, glm::vec4 uv, glm::vec4 color, glm::vec4 fill);
    void addText(const UiItem& item);
    float fittedFontSize(const UiItem& item);

    GlProgram boxProgram_;
    GLuint boxVao_ = 0;
    GLuint cubeVbo_ = 0;
    GLuint cubeIbo_ = 0;
    GLuint instanceVbo_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    GLint uViewProj_ = -1, uLightDir_ = -1, uLightColor_ = -1, uAmbient_ = -1;
    GLint uFogOn_ = -1, uFogColor_ = -1, uFogRange_ = -1;

    GlProgram uiProgram_;
    GLuint uiVao_ = 0;
    GLuint uiVbo_ = 0;
    GLsizeiptr uiCapacity_ = 0;
    GLint uScreen_ = -1;
    std::vector<UiVertex> uiVertices_;
    std::vector<Batch> batches_;
    // The frame's boxes, solid ones first: a translucent box (alpha below 1) is drawn after them, blended.
    std::vector<BoxInstance> orderedBoxes_;

    GlTextureCache textures_;
    GlFontCache fonts_;
    TextLayout layout_;
};

}  // namespace platform
