#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ads/AdClient.h"

namespace platform {

// How the simulated ad network behaves: which kinds it fills, how long a load takes, how long a card runs
// and how a card closes when there is no window to show it in.
struct AdNetworkSettings {
    std::array<bool, adKindCount> fill{true, true, true};  // by AdKind
    float latencySeconds = 0.0f;                           // from a request to a loaded ad, real time
    float interstitialSeconds = 5.0f;
    float rewardedVideoSeconds = 10.0f;
    bool presentCards = false;   // show ads on the window's card (when there is one) instead of at once
    bool closedFinished = true;  // without a card: a rewarded video is watched to the end, or closed early
    std::string configuredKey;   // the application key from the settings
};

// An advertising client over a simulated network: ads of the filled kinds load `latencySeconds` after
// the client is initialised with them (and again after each show); shows go to the window's card or close
// at once. It keeps the list of calls it was given, for the state dump; the key is never written there,
// only whether it was the configured one.
class SimulatedAdClient : public AdClient {
  public:
    explicit SimulatedAdClient(AdNetworkSettings settings = {});

    void muteVideosWhenCallsMuted(bool mute) override;
    void disableNetwork(std::string_view name) override;
    void initialize(std::string_view appKey, AdKinds kinds, bool consent) override;
    void disableLocationPermissionCheck() override;
    bool isLoaded(AdKind kind) override;
    void show(AdKind kind) override;
    void showBannerView(BannerPosition position, BannerAlign align, std::string_view placement) override;
    void hideBannerView() override;
    void setRewardedVideoListener(RewardedVideoListener* listener, std::weak_ptr<void> life) override;
    void setPresenter(AdPresenter* presenter, std::weak_ptr<void> life) override;
    bool hasPresenter() const override;
    void presentationClosed(AdKind kind, bool finished) override;
    void deliverNotifications(float realSeconds) override;

    // Tests: a kind filled and loaded now, or not filled at all.
    void setLoaded(AdKind kind, bool isLoaded);
    int shows(AdKind kind) const;
    bool bannerShown() const { return bannerShown_; }
    bool initialized(AdKind kind) const;
    const std::vector<std::string>& calls() const { return calls_; }
    std::size_t droppedCalls() const { return droppedCalls_; }
    AdNetworkSettings& settings() { return settings_; }

    static constexpr std::size_t maximumCalls = 1000;

  private:
    enum class Note { Loaded, FailedToLoad, Shown, Finished, Closed };
    struct Pending {
        Note note;
        bool flag = false;
    };
    struct KindState {
        bool initialized = false;
        bool loaded = false;
        double readyAt = -1.0;  // when a requested load completes; -1: none under way
        int shows = 0;
    };

    void record(std::string line);
    void requestLoad(AdKind kind);
    void completeLoads();
    void finishPresentation(AdKind kind, bool finished);
    void queue(Note note, bool flag = false);
    AdPresenter* livePresenter() const;
    KindState& state(AdKind kind) { return kinds_[static_cast<std::size_t>(kind)]; }
    const KindState& state(AdKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }

    AdNetworkSettings settings_;
    std::array<KindState, adKindCount> kinds_{};
    double now_ = 0.0;
    bool bannerShown_ = false;
    bool presenting_ = false;
    std::vector<std::string> calls_;
    std::size_t droppedCalls_ = 0;
    std::array<Pending, 16> pending_{};
    std::size_t pendingCount_ = 0;
    std::array<Pending, 16> delivering_{};
    RewardedVideoListener* listener_ = nullptr;
    std::weak_ptr<void> listenerLife_;
    AdPresenter* presenter_ = nullptr;
    std::weak_ptr<void> presenterLife_;
};

}  // namespace platform
