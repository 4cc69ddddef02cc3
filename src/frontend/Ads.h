#pragma once
#include "platform/core/Component.h"

class PrivacyNotice;

namespace platform {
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

    // Opens the privacy page, or shows its address where no browser can.
    PrivacyNotice* privacyNotice = nullptr;
};
