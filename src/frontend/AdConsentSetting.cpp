/*
 * Flips the shared consent flag in Xp_manager when the button is pressed, mirrors the answer into
 * the preferences, restarts the ads through the menu and redraws the label.
 */
#include "frontend/AdConsentSetting.h"

#include "frontend/MenuController.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progression/Xp_manager.h"

void AdConsentSetting::describe(platform::Schema<AdConsentSetting>& s) {
    s.ref("label", &AdConsentSetting::label)
        .ref("menu", &AdConsentSetting::menu)
        .call("Toggle", &AdConsentSetting::Toggle);
}

void AdConsentSetting::start() {
    show();
}

void AdConsentSetting::Toggle() {
    Xp_manager::ads = !Xp_manager::ads;
    Xp_manager::firstTime = false;
    platform::Prefs::setInt("result_gdpr", 1);
    platform::Prefs::setInt("result_gdpr_sdk", Xp_manager::ads ? 1 : 0);
    platform::Log::info(std::string("ads") + platform::Log::boolText(Xp_manager::ads));
    // Comes after the flag and both preferences are written, so the initialisation finds the new
    // answer in place; without a menu the answer is still stored.
    if (menu) menu->InitAds();
    show();
}

void AdConsentSetting::show() {
    if (label) label->text = Xp_manager::ads ? "Personalised ads: On" : "Personalised ads: Off";
}

SOULRUN_COMPONENT(AdConsentSetting)
