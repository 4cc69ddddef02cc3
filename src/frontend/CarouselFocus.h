#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform {
class Button;
class GameObject;
template <class T>
class Schema;
}  // namespace platform

class ScrollSnap;

// Keeps the keyboard's focus on the card the carousel shows: when the carousel moves on to another card
// (by a key or a swipe), a focus that was on a card goes to the button in the same place on the new one
// (Play to Play), or to the first one there that can take it (the lock plate of a locked card).
class CarouselFocus : public platform::Component {
  public:
    static void describe(platform::Schema<CarouselFocus>& s);

    void onEnable() override;
    void update() override;

    ScrollSnap* snap = nullptr;

  private:
    int cardOf(const platform::Button* button) const;
    platform::Button* buttonOn(int card, glm::vec2 screen) const;

    int lastShown_ = -1;
    bool carrying_ = false;
    bool wasOnCard_ = false;
    // the name of the focused card button at the end of the last frame
    const std::string* slot_ = nullptr;
};
