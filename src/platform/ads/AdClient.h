#pragma once

namespace platform {

enum class AdKind { Interstitial, RewardedVideo, Banner };

// The advertising client as the game sees it. One client serves the process; there may be none, in which
// case no advertisement is ever loaded or shown.
class AdClient {
  public:
    virtual ~AdClient() = default;

    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;

    static AdClient* current();
    static void setCurrent(AdClient* client);
};

}  // namespace platform
