#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace platform {

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const BoundCall& call : onClick) call.invoke();
    return true;
}

}  // namespace platform
