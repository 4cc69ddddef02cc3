/*
 * Asks the consent question while Xp_manager::firstTime is set; either answer stores the choice in
 * Xp_manager's shared flags, clears firstTime and hides the panel.
 */
#include "frontend/Ads.h"

#include <string>

#include "frontend/PrivacyNotice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/Xp_manager.h"

void Ads::describe(platform::Schema<Ads>& s) {
    s.ref("privacyNotice", &Ads::privacyNotice)
        .call("YesButton", &Ads::YesButton)
        .call("NoThanks", &Ads::NoThanks)
        .call("onPLClick", &Ads::onPLClick);
}

void Ads::start() {
    // The settings' consent switches clear the same flag, so an answer given there hides this
    // panel too.
    if (!Xp_manager::firstTime) gameObject().setActive(false);
}

void Ads::YesButton() {
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
    Xp_manager::ads = true;
    Xp_manager::firstTime = false;
    gameObject().setActive(false);
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
}

void Ads::NoThanks() {
    Xp_manager::ads = false;
    Xp_manager::firstTime = false;
    gameObject().setActive(false);
}

void Ads::onPLClick() {
    // Reading the notice is not an answer: the flags stay as they are and the panel remains open.
    if (privacyNotice) privacyNotice->Open();
}

SOULRUN_COMPONENT(Ads)
