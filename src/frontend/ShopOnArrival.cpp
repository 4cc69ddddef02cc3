/*
 * Presses the shop button at the menu's start if `ask` was called before, and clears the wish so
 * it works once.
 */
#include "frontend/ShopOnArrival.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

void ShopOnArrival::describe(platform::Schema<ShopOnArrival>& s) {
    s.ref("shopButton", &ShopOnArrival::shopButton);
}

void ShopOnArrival::start() {
    if (!asked_) return;
    asked_ = false;
    if (shopButton) shopButton->press();
}

SOULRUN_COMPONENT(ShopOnArrival)
