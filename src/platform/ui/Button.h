#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/scene/BoundCall.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

// A clickable element: when interactable, a click calls the operations its scene data names. Keys reach
// it through the FocusNavigator: arrows and Tab give it the focus (unless it is not `navigable`, like a
// pause button reached by Escape alone), Enter presses the focused button.
class Button : public Component, public PointerHandler {
  public:
    bool interactable = true;
    bool navigable = true;
    // A popup's button: it takes the keys' focus whenever it is shown, so that Enter answers the popup and
    // never also presses the button that had the focus behind it.
    bool focusOnShow = false;
    std::vector<BoundCall> onClick;

    void onPointerClick(const PointerEventData&) override { press(); }
    bool takesDrags() const override { return false; }
    // Calls onClick if the button is interactable and active; returns whether it did.
    bool press();

    // The focused button shows it by a warmer, lighter colour of its image.
    void setFocused(bool focused);
    bool focused() const { return focused_; }

    void onEnable() override;
    void onDisable() override { setFocused(false); }

  private:
    bool focused_ = false;
    glm::vec4 unfocusedColor_{1.0f};
};

}  // namespace platform
