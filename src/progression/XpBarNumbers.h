#pragma once
#include "platform/core/Component.h"

namespace platform {
class Text;
template <class T>
class Schema;
}  // namespace platform

class XPsystem;

// The experience bar's numbers: the experience gathered in the current level and what fills the bar
// ("350 / 1000 XP"), written again only when one of them changes.
class XpBarNumbers : public platform::Component {
  public:
    static void describe(platform::Schema<XpBarNumbers>& s);
    void update() override;

    XPsystem* xp = nullptr;
    platform::Text* text = nullptr;

  private:
    int shownValue_ = -1;
    int shownMax_ = -1;
};
