/*
 * Keeps the process-wide pointer to the current ad client and names the ad kinds. The pointer is
 * not owned: setCurrent replaces it without deleting the earlier client.
 */
#include "platform/ads/AdClient.h"

namespace platform {

namespace {
AdClient* currentClient = nullptr;
}

AdClient* AdClient::current() {
    return currentClient;
}

void AdClient::setCurrent(AdClient* client) {
    currentClient = client;
}

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            return "rewardedVideo";
        case AdKind::Banner:
            return "banner";
    }
    return "unknown";
}

}  // namespace platform
