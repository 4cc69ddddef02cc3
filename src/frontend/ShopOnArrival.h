#pragma once
#include "platform/core/Component.h"

namespace platform {
class Button;
template <class T>
class Schema;
}  // namespace platform

// Opens the menu's shop when the menu is entered to see it (the arena results' "Shop & records"): the
// button that asked sets the wish, and the menu's shop button is pressed when the menu starts.
class ShopOnArrival : public platform::Component {
  public:
    static void describe(platform::Schema<ShopOnArrival>& s);
    void start() override;

    static void ask() { asked_ = true; }
    static void forget() { asked_ = false; }

    platform::Button* shopButton = nullptr;

  private:
    static inline bool asked_ = false;
};
