#pragma once
#include <cstddef>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class Presentation;
template <class T>
class Schema;

// Draws a box the size of its object (scaled by `size`, offset by `center`) in a flat material colour.
// The draw list keeps each box from frame to frame: a change to what is drawn goes through the setters, and
// a move of the object tells the renderer, so that only the boxes that changed are worked out again.
class MeshRenderer : public Component {
  public:
    MeshRenderer() { followTransform(); }

    const glm::vec4& color() const { return color_; }
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void setColor(const glm::vec4& color);
    void setCenter(const glm::vec3& center);
    void setSize(const glm::vec3& size);

    static void describe(Schema<MeshRenderer>& s);

  private:
    friend class Presentation;
    friend class DrawListBuilder;

    void transformMoved() override { changed(); }
    void changed();

    glm::vec4 color_{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    // the drawing's bookkeeping: switched on and listed to be drawn; listed as changed since the last
    // drawing; where its box is in the draw list
    Presentation* presentation_ = nullptr;  // the one that switched it on
    bool shown_ = false;
    bool changeListed_ = false;
    std::size_t drawSlot_ = 0;
};

}  // namespace platform
