#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/scene/BoundCall.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class RectTransform;

// A scroll view: dragging on it moves its `content` along the enabled axes, the drag's speed is kept as
// `velocity` (reference pixels per second), and after the drag the content glides on with that speed
// slowing by `decelerationRate` each second. The drag's start and end call what the scene names, and so
// does the end of the glide after a drag (the speed down to `settleSpeed`).
class ScrollRect : public Component, public PointerHandler {
  public:
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    std::vector<BoundCall> onBeginDragCalls;
    std::vector<BoundCall> onEndDragCalls;
    std::vector<BoundCall> onSettleCalls;
    float settleSpeed = 0.0f;

    glm::vec2 velocity{0.0f};
    bool dragging() const { return dragging_; }

    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void lateUpdate() override;

  private:
    glm::vec2 toReference(glm::vec2 screenDelta) const;

    void settleWhenSlow();

    bool dragging_ = false;
    bool settling_ = false;
    glm::vec2 dragMoved_{0.0f};
};

}  // namespace platform
