#pragma once
#include "platform/core/Component.h"

namespace platform {
class Text;
template <class T>
class Schema;
}  // namespace platform

// The main menu's consent panel: asks once whether ads may be personalised and keeps the answer in the
// game state (saved with it); the answer reaches the ad client at its next initialisation.
class Ads : public platform::Component {
  public:
    static void describe(platform::Schema<Ads>& s);

    void start() override;
    void YesButton();
    void NoThanks();
    void onPLClick();

    // Where the privacy-policy address is shown when no browser can open it.
    platform::Text* addressText = nullptr;
};

// Opens the ad service's privacy-policy page; when nothing can open it, `fallback` shows the address to
// copy into a browser.
void openPrivacyPolicy(platform::Text* fallback);
