/*
 * Shows one ad at a time on a card and reports its end to the ad client. awake() registers the
 * card as the client's presenter; present() then starts a countdown, update() runs it down, and
 * Close() hides the card and tells the client whether the time had run out. The remaining time
 * decides the texts, the button and the result alike.
 */
#include "platform/ads/AdCard.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

void AdCard::awake() {
    AdClient* client = AdClient::current();
    if (client && client->hasPresenter()) {
        gameObject().keepAlive = false;
        gameObject().setActive(false);
        return;
    }
    if (card) card->setActive(false);
    if (banner) banner->setActive(false);
    if (client) client->setPresenter(this, lifeToken());
}

void AdCard::present(AdKind kind, float seconds) {
    kind_ = kind;
    showing_ = true;
    remaining_ = seconds > 0.0f ? seconds : 0.0f;
    // No countdown value is -1, so the first showCountdown() always writes. A leftover 0 from the
    // last ad would make a zero-length one keep its old texts.
    shownSeconds_ = -1;
    if (title) title->text = kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement";
    if (card) card->setActive(true);
    showCountdown();
}

void AdCard::update() {
    if (!showing_ || remaining_ <= 0.0f) return;
    // the card runs in real time: a paused game (time scale 0) still watches its ad
    remaining_ -= Time::unscaledDeltaTime;
    if (remaining_ < 0.0f) remaining_ = 0.0f;
    showCountdown();
}

// Rounds up, so 4.2 s left reads as 5 and 0 appears only once the time is really over. Texts are
// rebuilt only when the whole number changes, not every frame.
void AdCard::showCountdown() {
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    const bool rewarded = kind_ == AdKind::RewardedVideo;
    const bool over = seconds == 0;
    if (countdown) {
        if (rewarded)
            countdown->text = over ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
        else
            countdown->text = over ? "" : "Ad ends in " + std::to_string(seconds) + " s";
    }
    if (closeButton) closeButton->interactable = rewarded || over;
    if (closeLabel) closeLabel->text = over ? "Close" : rewarded ? "Close (no reward)" : "Please wait";
}

void AdCard::Close() {
    if (!showing_) return;
    // Repeats the button's rule here, because Close is also callable by name. A rewarded video
    // closed with 3 s left gets through, but reports finished as false.
    if (kind_ == AdKind::Interstitial && remaining_ > 0.0f) return;
    showing_ = false;
    if (card) card->setActive(false);
    if (AdClient* client = AdClient::current()) client->presentationClosed(kind_, remaining_ <= 0.0f);
}

void AdCard::showBanner(bool shown) {
    if (banner) banner->setActive(shown);
}

namespace {
void describeAdCard(Schema<AdCard>& s) {
    s.ref("card", &AdCard::card)
        .ref("title", &AdCard::title)
        .ref("countdown", &AdCard::countdown)
        .ref("closeButton", &AdCard::closeButton)
        .ref("closeLabel", &AdCard::closeLabel)
        .ref("banner", &AdCard::banner)
        .call("Close", &AdCard::Close);
}
}  // namespace
SOULRUN_COMPONENT(AdCard, describeAdCard)

}  // namespace platform
