#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/audio/Voice.h"
#include "platform/render/DrawList.h"

namespace platform {

class World;
class GameObject;
class Canvas;
class RectTransform;
class Image;
class RawImage;
class Text;
class MeshRenderer;

// Gathers what a backend needs from the world once a frame: the boxes, camera, fog and light, the
// interface elements in drawing order, and the audio sources' state. Reuses its containers. The boxes are
// kept from the last frame: only those whose renderer changed or moved are worked out again, and all of
// them when a renderer was switched on or off. The list stays as built until the next build. What cannot
// be seen is left out: an element off the screen or wholly under an opaque one drawn later (on a software
// renderer each layer drawn costs a pass over the pixels it covers).
class DrawListBuilder {
  public:
    DrawListBuilder();

    const DrawList& build(World& world, glm::vec2 screen);
    const std::vector<VoiceState>& voices(const World& world);

  private:
    // A canvas's elements in drawing order (each object, then its children), with their rectangle and
    // graphic components found once and found again only after the hierarchy changes.
    struct UiNode {
        const GameObject* object = nullptr;
        const RectTransform* rect = nullptr;
        std::ptrdiff_t parent = -1;  // node whose rectangle this one is placed in; -1: the screen
        std::size_t subtreeEnd = 0;  // first node after this one's descendants
        std::size_t firstGraphic = 0, graphicEnd = 0;
    };
    struct UiGraphic {
        const Image* image = nullptr;
        const RawImage* raw = nullptr;
        const Text* text = nullptr;
    };
    struct CanvasPlan {
        const Canvas* canvas = nullptr;
        std::size_t firstNode = 0, nodeEnd = 0;
    };

    void updateBoxes(World& world);
    static void placeBox(const MeshRenderer& renderer, BoxInstance& box);
    void planInterface();
    void planElement(const GameObject& object, std::ptrdiff_t parent);
    void addCanvas(const CanvasPlan& plan, glm::vec2 screen);
    // `scale` is the canvas's, `elementScale` what the local scales of the element and its parents add.
    void addGraphic(const UiGraphic& graphic, const glm::vec4& screenRect, float scale, float elementScale);
    void addOutline(const glm::vec4& rect, float width, const glm::vec4& color);
    void dropHidden(glm::vec2 screen);

    // The opaque rectangles found so far, walking the elements from the top down; the largest few.
    static constexpr std::size_t kCovers = 8;
    glm::vec4 covers_[kCovers]{};
    std::size_t coverCount_ = 0;

    DrawList list_;
    std::vector<const MeshRenderer*> drawn_;  // the renderer of each box
    std::uint64_t drawnVersion_ = 0;          // the renderers' version the boxes were laid out for
    std::vector<const Canvas*> canvases_;
    std::vector<VoiceState> voices_;
    std::vector<CanvasPlan> plans_;
    std::vector<UiNode> nodes_;
    std::vector<UiGraphic> graphics_;
    std::vector<glm::vec4> rects_;   // this frame's rectangle of each node
    std::vector<glm::vec2> scales_;  // this frame's local scales of each node and its parents, multiplied
    std::uint64_t plannedAt_ = 0;    // the hierarchy's generation the plan was made in
};

}  // namespace platform
