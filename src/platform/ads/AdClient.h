#pragma once
#include <memory>
#include <string_view>

namespace platform {

enum class AdKind { Interstitial, RewardedVideo, Banner };
constexpr int adKindCount = 3;

// A set of ad kinds, as the client's initialisation takes it.
struct AdKinds {
    bool interstitial = false;
    bool rewardedVideo = false;
    bool banner = false;

    bool has(AdKind kind) const {
        return kind == AdKind::Interstitial    ? interstitial
               : kind == AdKind::RewardedVideo ? rewardedVideo
                                               : banner;
    }
};

enum class BannerPosition { Top, Bottom };
enum class BannerAlign { Left, Center, Right };

// The seven notifications of a rewarded video, in the order they can arrive.
class RewardedVideoListener {
  public:
    virtual ~RewardedVideoListener() = default;
    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, std::string_view name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

// Where a client shows its ads in the window: a full-screen card for interstitials and rewarded videos,
// a strip for the banner. The card tells the client when the player closes it.
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    virtual void present(AdKind kind, float seconds) = 0;
    virtual void showBanner(bool shown) = 0;
};

// The advertising client as the game sees it. One client serves the process; there may be none, in which
// case no advertisement is ever loaded or shown. Every call comes from the game's main thread, and every
// notification goes back to it at a frame boundary (`deliverNotifications`), never from inside another
// component's hook.
class AdClient {
  public:
    virtual ~AdClient() = default;

    virtual void muteVideosWhenCallsMuted(bool mute) = 0;
    virtual void disableNetwork(std::string_view name) = 0;
    virtual void initialize(std::string_view appKey, AdKinds kinds, bool consent) = 0;
    virtual void disableLocationPermissionCheck() = 0;
    virtual bool isLoaded(AdKind kind) = 0;
    virtual void show(AdKind kind) = 0;
    virtual void showBannerView(BannerPosition position, BannerAlign align, std::string_view placement) = 0;
    virtual void hideBannerView() = 0;
    // The listener is forgotten once `life` expires (its component was destroyed with its scene).
    virtual void setRewardedVideoListener(RewardedVideoListener* listener, std::weak_ptr<void> life) = 0;

    // The window's card and strip; none in headless runs. `life` as above.
    virtual void setPresenter(AdPresenter* presenter, std::weak_ptr<void> life) = 0;
    virtual bool hasPresenter() const = 0;
    // The presenter's card closed; `finished` when it was shown to its end.
    virtual void presentationClosed(AdKind kind, bool finished) = 0;

    // A frame boundary: advances the network by the frame's real seconds and delivers the notifications
    // queued since the last one.
    virtual void deliverNotifications(float realSeconds) = 0;

    static AdClient* current();
    static void setCurrent(AdClient* client);
};

const char* adKindName(AdKind kind);

}  // namespace platform
