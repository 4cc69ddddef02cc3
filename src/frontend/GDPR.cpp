/*
 * Puts the consent question on screen and records the reply. Accept and Refuse both go through
 * answer, which writes two preferences and swaps the question for the panel that matches the
 * reply; Close then loads the next scene by name.
 */
#include "frontend/GDPR.h"

#include "frontend/PrivacyNotice.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"

void GDPR::describe(platform::Schema<GDPR>& s) {
    s.ref("questionPanel", &GDPR::questionPanel)
        .ref("questionText", &GDPR::questionText)
        .ref("acceptedPanel", &GDPR::acceptedPanel)
        .ref("refusedPanel", &GDPR::refusedPanel)
        .ref("privacyNotice", &GDPR::privacyNotice)
        .call("Accept", &GDPR::Accept)
        .call("Refuse", &GDPR::Refuse)
        .call("PrivacyPolicy", &GDPR::PrivacyPolicy)
        .call("Close", &GDPR::Close);
}

void GDPR::start() {
    if (questionText) questionText->text = consentWording;
}

// "result_gdpr" becomes 1 for either reply, so it tells that the question was answered, while
// "result_gdpr_sdk" holds the reply itself: 1 from Accept, 0 from Refuse.
void GDPR::answer(int personalised) {
    platform::Prefs::setInt("result_gdpr", 1);
    platform::Prefs::setInt("result_gdpr_sdk", personalised);
    if (questionPanel) questionPanel->setActive(false);
    platform::GameObject* shown = personalised ? acceptedPanel : refusedPanel;
    if (shown) shown->setActive(true);
}

void GDPR::Accept() {
    answer(1);
}

void GDPR::Refuse() {
    answer(0);
}

void GDPR::PrivacyPolicy() {
    if (privacyNotice) privacyNotice->Open();
}

void GDPR::Close() {
    if (platform::SceneManager* scenes = world().scenes()) scenes->loadScene("BrindlexDemo");
}

SOULRUN_COMPONENT(GDPR)
