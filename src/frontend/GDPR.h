#pragma once
#include "platform/core/Component.h"

class PrivacyNotice;

namespace platform {
class GameObject;
class Text;
template <class T>
class Schema;
}  // namespace platform

// The consent screen of the first start: asks whether the ad service may personalise ads, stores the
// answer in the preferences ("result_gdpr" 1, "result_gdpr_sdk" 1 or 0) and goes on to "BrindlexDemo".
class GDPR : public platform::Component {
  public:
    static void describe(platform::Schema<GDPR>& s);

    static constexpr const char* consentWording =
        "Ads that fit you\n\n"
        "Soulrun is free because of ads. Our advertising service and its partners use personal data such as "
        "your device's advertising identifier and your approximate location to show you ads that fit your "
        "interests and to measure how they perform. You can change your mind at any time in the settings.\n\n"
        "By agreeing you confirm that you are over the age of 16.";

    void start() override;
    void Accept();
    void Refuse();
    void PrivacyPolicy();
    void Close();

    platform::GameObject* questionPanel = nullptr;
    platform::Text* questionText = nullptr;
    platform::GameObject* acceptedPanel = nullptr;
    platform::GameObject* refusedPanel = nullptr;
    // Opens the privacy page, or shows its address where no browser can.
    PrivacyNotice* privacyNotice = nullptr;

  private:
    void answer(int personalised);
};
