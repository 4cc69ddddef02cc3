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

}  // namespace platform
