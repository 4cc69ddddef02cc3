/*
 * Hands the privacy page's address to the browser and turns a failure into a notice with text the
 * player can read. `Open` either fails at once and calls `show`, or leaves a request number in
 * `request_`, which `update` then checks each frame until the browser's answer is known. `Close`
 * and `onDisable` both take the notice down, but only `Close` gives the focus back to the button.
 */
#include "frontend/PrivacyNotice.h"

#include "platform/ads/AdSettings.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneGraph.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

using platform::Application;

void PrivacyNotice::describe(platform::Schema<PrivacyNotice>& s) {
    s.ref("notice", &PrivacyNotice::notice)
        .ref("address", &PrivacyNotice::address)
        .call("Open", &PrivacyNotice::Open)
        .call("Close", &PrivacyNotice::Close);
}

void PrivacyNotice::Open() {
    // Drops the wait for an earlier request, so that only the newest press can still raise the
    // notice.
    request_ = 0;
    if (!Application::openUrl(platform::AdSettings::current().privacyPolicyUrl)) {
        show("No browser could be started.");
        return;
    }
    // Only an unfinished start needs watching; in any other state `request_` stays 0 and `update`
    // has nothing to do.
    if (Application::browserOutcome().state == Application::BrowserState::Opening)
        request_ = Application::browserOutcome().request;
}

void PrivacyNotice::update() {
    if (request_ == 0) return;
    const Application::BrowserOutcome outcome = Application::browserOutcome();
    // Another request number means that a newer request has replaced this one, so its outcome says
    // nothing about ours and the wait ends without a notice.
    if (outcome.request != request_ || outcome.state == Application::BrowserState::Opened) {
        request_ = 0;
        return;
    }
    if (outcome.state != Application::BrowserState::Failed) return;
    request_ = 0;
    show("The browser could not open the page (exit status " + std::to_string(outcome.exitStatus) + ").");
}

void PrivacyNotice::show(const std::string& why) {
    const std::string& url = platform::AdSettings::current().privacyPolicyUrl;
    platform::Log::info("privacy policy not opened: " + why);
    if (address) address->text = why + "\nOpen this address in your browser:\n" + url;
    if (notice) notice->setActive(true);
}

// The keys' focus was on the privacy button when the notice covered it: it goes back there, so that the
// page answers the next key as before the notice.
void PrivacyNotice::Close() {
    if (!notice || !notice->activeSelf()) return;
    notice->setActive(false);
    platform::EventSystem* events = graph().eventSystem();
    platform::Button* button = gameObject().getComponent<platform::Button>();
    if (events && button && isActiveAndEnabled()) events->focus().moveTo(button);
}

// the notice belongs to its page: leaving the page closes it
void PrivacyNotice::onDisable() {
    // Without this, a late failure could still bring up the notice for a page that has been left.
    request_ = 0;
    if (notice) notice->setActive(false);
}

SOULRUN_COMPONENT(PrivacyNotice)
