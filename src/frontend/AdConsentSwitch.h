#pragma once

#include "frontend/PreferenceSwitch.h"

class MenuController;

// The settings page's "Personalised ads" switch, where both consent questions say the player can change
// their mind. It stands as the registry's consent flag (saved with the game), and a flip is the answer to
// both questions: that flag, and the consent screen's preferences ("result_gdpr" answered, and the
// switch's own, "result_gdpr_sdk" in the menu, 1 or 0); the ad client is then initialised again with the new
// flag, as the menu does at its start, so it takes effect at once.
class AdConsentSwitch : public PreferenceSwitch {
  public:
    static void describe(platform::Schema<AdConsentSwitch>& s);

    MenuController* menu = nullptr;

  protected:
    bool on() const override;
    void changed(bool nowOn) override;
};
