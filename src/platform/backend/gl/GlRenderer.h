#pragma once
// Draws one frame's DrawList with OpenGL 3.3 core: every box in one instanced draw call, lit by one
// directional light and ambient, with linear fog; then the interface items in order, each over the ones
// before, batched while they share a program, a texture and blending. What an opaque item covers is not
// drawn under it: a software renderer's cost is the pixels it shades.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "platform/backend/gl/GlApi.h"

#include "platform/backend/gl/GlFontCache.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/backend/gl/TextLayout.h"
#include "platform/backend/gl/UncoveredArea.h"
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
        glm::vec2 position;  // pixels
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;  // 0..1 across the item's rect, y downwards
        glm::vec4 fill;   // method, amount, origin, clockwise
        glm::vec4 veil;   // the veils over it: its colour becomes rgb * a + veil's rgb
    };
    enum class UiShader : std::uint8_t { Flat, Textured, Filled };
    static constexpr std::size_t kUiShaders = 3;
    // How an element is drawn: with which program and texture, and whether it hides what lies under it.
    struct UiStyle {
        UiShader shader = UiShader::Flat;
        GLuint texture = 0;
        bool magnified = false;  // drawn at least at the texture's size
        bool opaque = false;
        glm::vec4 veil{0.0f, 0.0f, 0.0f, 1.0f};
        bool drawn = false;  // not before the first element drawn, clear or a veil folded into others
    };
    // What of an element the opaque elements over it leave to draw: all of it, none, or pieces of it.
    struct Shown {
        enum class Part : std::uint8_t { Whole, Hidden, Pieces } part = Part::Whole;
        std::uint16_t pieces = 0;
        std::uint32_t firstPiece = 0;
    };
    struct Batch {
        UiShader shader;
        GLuint texture;
        bool magnified;
        bool blended;
        GLint first;
        GLsizei count;
    };
    struct UiProgram {
        GlProgram program;
        GLint screen = -1;
    };

    bool initBoxes(std::string& error);
    bool initUi(std::string& error);
    void drawBoxes(const DrawList& drawList, glm::ivec2 viewport);
    static constexpr std::size_t kNoBackdrop = static_cast<std::size_t>(-1);
    // The last element that is opaque over the whole screen, or kNoBackdrop.
    std::size_t backdropOf(const std::vector<UiItem>& ui, glm::ivec2 viewport);
    // Marks the veils over the backdrop as folded and gives each element the veils above it; returns the
    // backdrop's.
    glm::vec4 foldVeils(const std::vector<UiItem>& ui, std::size_t backdrop, glm::ivec2 viewport);
    // Each element's style from `first` on; the ones before, the folded veils and the clear ones are not
    // drawn.
    void chooseStyles(const std::vector<UiItem>& ui, std::size_t first);
    // What of each element over the backdrop (or of all, without one), and of the backdrop, is left to
    // draw under the opaque elements over it.
    void findShown(const std::vector<UiItem>& ui, std::size_t backdrop, glm::ivec2 viewport);
    Shown showOf(const UiItem& item, bool cuttable, glm::ivec2 viewport);
    // Copies the backdrop's picture (baked at the screen's size) where nothing opaque covers it.
    void copyBackdrop(const UiItem& item, const Shown& shown, glm::ivec2 viewport, glm::vec4 veil);
    // The share of the screen the backdrop shows.
    float uncoveredShare(const Shown& shown, glm::ivec2 viewport) const;
    void bakeBackdrop(const UiItem& item, const UiStyle& style, glm::ivec2 viewport);
    // Draws the elements from `first` on, each over the ones before it.
    void drawUi(const DrawList& drawList, glm::ivec2 viewport, std::size_t first);
    void drawBatches(std::size_t first, std::size_t end, glm::ivec2 viewport);
    UiStyle styleOf(const UiItem& item);
    void addItem(const UiItem& item, const UiStyle& style);
    void addQuad(const UiStyle& style, glm::vec4 rect, glm::vec4 uv, glm::vec4 color, glm::vec4 fill);
    void addText(const UiItem& item, glm::vec4 veil);
    float fittedFontSize(const UiItem& item);

    GlProgram boxProgram_;
    GLuint boxVao_ = 0;
    GLuint cubeVbo_ = 0;
    GLuint cubeIbo_ = 0;
    GLuint instanceVbo_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    GLint uViewProj_ = -1, uLightDir_ = -1, uLightColor_ = -1, uAmbient_ = -1;
    GLint uFogOn_ = -1, uFogColor_ = -1, uFogRange_ = -1;

    UiProgram uiPrograms_[kUiShaders];
    // The backdrop picture as last drawn at the screen's size, and what it was drawn from.
    struct Backdrop {
        GLuint framebuffer = 0, texture = 0;
        glm::ivec2 size{0};
        GLuint source = 0;
        glm::vec4 rect{0.0f}, color{0.0f}, veil{0.0f};
    };
    Backdrop backdrop_;
    GlProgram backdropProgram_;
    bool blitBackdrop_ = true;
    GLuint magnifiedSampler_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiVbo_ = 0;
    GLsizeiptr uiCapacity_ = 0;
    std::vector<UiVertex> uiVertices_;
    std::vector<Batch> batches_;
    std::vector<UiStyle> styles_;
    std::vector<Shown> shown_;
    std::vector<glm::vec4> pieces_;    // the elements' pieces left to draw, each element's together
    std::vector<glm::ivec4> covers_;   // the pixels the opaque elements over the one in hand cover
    std::vector<glm::ivec4> cutters_;  // the covers that cut the element in hand, largest first
    UncoveredArea uncovered_;
    static constexpr glm::vec4 kNoVeil{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<glm::vec4> veils_;      // each element's, from the veils over it
    std::vector<std::uint8_t> folded_;  // the veils folded into the elements under them, not drawn
    // The frame's boxes, solid ones first: a translucent box (alpha below 1) is drawn after them, blended.
    std::vector<BoxInstance> orderedBoxes_;

    GlTextureCache textures_;
    GlFontCache fonts_;
    TextLayout layout_;
};

}  // namespace platform
