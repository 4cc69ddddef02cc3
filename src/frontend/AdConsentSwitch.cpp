/*
 * Supplies PreferenceSwitch with the consent flag as its state and carries a flip on to
 * Xp_manager, the preferences and the ad client.
 */
#include "frontend/AdConsentSwitch.h"

#include <string>

#include "frontend/MenuController.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "progression/Xp_manager.h"

void AdConsentSwitch::describe(platform::Schema<AdConsentSwitch>& s) {
    s.base(&PreferenceSwitch::describe).ref("menu", &AdConsentSwitch::menu);
}

bool AdConsentSwitch::on() const {
    return Xp_manager::ads;
}

void AdConsentSwitch::changed(bool nowOn) {
    Xp_manager::ads = nowOn;
    // Clearing this also keeps the menu's consent panel (Ads) from asking again, since its start()
    // tests the same flag.
    Xp_manager::firstTime = false;
    platform::Prefs::setInt("result_gdpr", 1);
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
    if (menu) menu->InitAds();
}

SOULRUN_COMPONENT(AdConsentSwitch)
