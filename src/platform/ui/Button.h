#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/BoundCall.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

// A clickable element: when interactable, a click calls the operations its scene data names.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::vector<BoundCall> onClick;


    void onPointerClick(const PointerEventData&) override { press(); }
    // Calls onClick if the button is interactable and active; returns whether it did.
    bool press();
};

}  // namespace platform
