#include "frontend/CarouselFocus.h"

#include "frontend/ScrollSnap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/World.h"

void CarouselFocus::describe(platform::Schema<CarouselFocus>& s) {
    s.ref("snap", &CarouselFocus::snap);
}

void CarouselFocus::onEnable() {
    lastShown_ = -1;
    // the keys opened the carousel (by Enter, or their focus is still on the button that did it, about to
    // be hidden): the focus goes on to the card on show once it is there, so that Enter plays it
    platform::EventSystem* events = world().eventSystem();
    const platform::Button* focused = events ? events->focus().focused() : nullptr;
    carrying_ =
        events && (platform::Keyboard::wasPressed(platform::Key::Enter) || (focused && cardOf(focused) < 0));
    wasOnCard_ = false;
    slot_ = nullptr;
}

void CarouselFocus::update() {
    platform::EventSystem* events = world().eventSystem();
    if (!snap || !events) return;
    platform::FocusNavigator& navigator = events->focus();
    const int shown = snap->shownCard();
    platform::Button* focused = navigator.focused();
    const int focusedCard = cardOf(focused);
    if (lastShown_ < 0) lastShown_ = shown;
    if (shown != lastShown_ && wasOnCard_)
        carrying_ = true;  // even when the same arrow has moved the focus off the card, to Back
    else if (focused && focusedCard < 0 && navigator.canTakeFocus(*focused, events->screenSize))
        carrying_ = false;  // the player took the focus out of the carousel (not one left under it)
    else if (focusedCard >= 0 && focusedCard != shown)
        carrying_ = true;
    lastShown_ = shown;
    if (carrying_) {
        // a button on a card leaving the screen must not keep the focus (Enter would play that card)
        if (focused && focusedCard != shown) navigator.moveTo(nullptr);
        if (platform::Button* next = buttonOn(shown, events->screenSize)) {
            navigator.moveTo(next);
            carrying_ = false;
        }
    }
    focused = navigator.focused();
    wasOnCard_ = cardOf(focused) >= 0 || carrying_;
    if (cardOf(focused) >= 0) slot_ = &focused->gameObject().name;
}

int CarouselFocus::cardOf(const platform::Button* button) const {
    if (!button || !snap) return -1;
    for (const platform::GameObject* o = &button->gameObject(); o; o = o->parent())
        for (std::size_t i = 0; i < snap->_levels.size(); ++i)
            if (snap->_levels[i] && o == &snap->_levels[i]->gameObject()) return static_cast<int>(i);
    return -1;
}

platform::Button* CarouselFocus::buttonOn(int card, glm::vec2 screen) const {
    const auto index = static_cast<std::size_t>(card);
    if (card < 0 || index >= snap->_levels.size() || !snap->_levels[index]) return nullptr;
    const platform::GameObject& cardObject = snap->_levels[index]->gameObject();
    // once the card is wholly on the screen, so that the button in the same place is there to take it
    const glm::vec4 rect = platform::UiLayout::screenRect(cardObject, screen);
    if (rect.x < 0.0f || rect.x + rect.z > screen.x) return nullptr;
    const platform::FocusNavigator& navigator = world().eventSystem()->focus();
    auto usable = [&](const platform::GameObject* o) -> platform::Button* {
        platform::Button* b = o ? o->getComponent<platform::Button>() : nullptr;
        return b && navigator.canTakeFocus(*b, screen) ? b : nullptr;
    };
    if (slot_)
        if (platform::Button* same = usable(cardObject.findChild(*slot_))) return same;
    for (const platform::GameObject* child : cardObject.children())
        if (platform::Button* b = usable(child)) return b;
    return nullptr;
}

SOULRUN_COMPONENT(CarouselFocus)
