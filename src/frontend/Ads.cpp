/*
 * Records the player's answer about ads in the static state of Xp_manager and opens the privacy
 * policy. start() hides the panel unless firstTime is still set, and both answers clear that flag.
 * openPrivacyPolicy is a free function because the GDPR screen uses it too.
 */
#include "frontend/Ads.h"

#include <string>

#include "platform/ads/AdSettings.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/Xp_manager.h"

void openPrivacyPolicy(platform::Text* fallback) {
    const std::string& url = platform::AdSettings::current().privacyPolicyUrl;
    // The fallback text is filled in and shown only when openUrl reports that it could not open
    // the address.
    if (platform::Application::openUrl(url)) return;
    if (fallback) {
        fallback->text = "Open this address in your browser:\n" + url;
        fallback->gameObject().setActive(true);
    }
}

void Ads::describe(platform::Schema<Ads>& s) {
    s.ref("addressText", &Ads::addressText)
        .call("YesButton", &Ads::YesButton)
        .call("NoThanks", &Ads::NoThanks)
        .call("onPLClick", &Ads::onPLClick);
}

void Ads::start() {
    if (!Xp_manager::firstTime) gameObject().setActive(false);
}

void Ads::YesButton() {
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
    Xp_manager::ads = true;
    Xp_manager::firstTime = false;
    gameObject().setActive(false);
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
}

// Only memory changes here; MenuController saves the state, for example on pause or quit.
void Ads::NoThanks() {
    Xp_manager::ads = false;
    Xp_manager::firstTime = false;
    gameObject().setActive(false);
}

void Ads::onPLClick() {
    openPrivacyPolicy(addressText);
}

SOULRUN_COMPONENT(Ads)
