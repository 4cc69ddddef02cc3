#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

class MenuController;

// The settings page's "Personalised ads" switch, where both consent questions say the player can change
// their mind. A change is the answer to both: the registry's consent flag (saved with the game) and the
// consent screen's preferences ("result_gdpr" answered, "result_gdpr_sdk" 1 or 0); the ad client is then
// initialised again with the new flag, as the menu does at its start, so it takes effect at once.
class AdConsentSetting : public platform::Component {
  public:
    static void describe(platform::Schema<AdConsentSetting>& s);
    void start() override;

    // The switch's button.
    void Toggle();

    platform::Text* label = nullptr;
    MenuController* menu = nullptr;

  private:
    void show();
};
