/*
 * Imitates an ad network, keeping a load state for each ad kind and a log of calls. A load request
 * sets a due time on the clock now_, completeLoads turns due requests into loaded ads, and show
 * uses one up. With a presenter the ad stays open until presentationClosed; otherwise it finishes
 * at once, and either way the next load is requested. Rewarded video events wait in a queue until
 * deliverNotifications, which also moves the clock, so it must be called regularly for loads and
 * events to advance.
 */
#include "platform/ads/SimulatedAdClient.h"

#include "platform/core/Log.h"

namespace platform {

namespace {

const char* positionName(BannerPosition position) {
    return position == BannerPosition::Top ? "top" : "bottom";
}

const char* alignName(BannerAlign align) {
    switch (align) {
        case BannerAlign::Left:
            return "left";
        case BannerAlign::Center:
            return "center";
        case BannerAlign::Right:
            return "right";
    }
    return "left";
}

std::string kindList(AdKinds kinds) {
    std::string list;
    for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::Banner}) {
        if (!kinds.has(kind)) continue;
        if (!list.empty()) list += ",";
        list += adKindName(kind);
    }
    return list.empty() ? "none" : list;
}

}  // namespace

SimulatedAdClient::SimulatedAdClient(AdNetworkSettings settings) : settings_(std::move(settings)) {
    calls_.reserve(64);
}

// Past maximumCalls new lines are only counted, so the log keeps the earliest calls and its size
// stays bounded.
void SimulatedAdClient::record(std::string line) {
    if (calls_.size() < maximumCalls)
        calls_.push_back(std::move(line));
    else
        ++droppedCalls_;
}

void SimulatedAdClient::muteVideosWhenCallsMuted(bool mute) {
    record(std::string("muteVideosWhenCallsMuted ") + Log::boolText(mute));
}

void SimulatedAdClient::disableNetwork(std::string_view name) {
    record("disableNetwork " + std::string(name));
}

void SimulatedAdClient::initialize(std::string_view appKey, AdKinds kinds, bool consent) {
    // Only the outcome of the comparison is logged, so the key itself stays out of the record.
    const char* key = appKey.empty() ? "missing" : appKey == settings_.configuredKey ? "configured" : "other";
    record(std::string("initialize key=") + key + " kinds=" + kindList(kinds) +
           " consent=" + Log::boolText(consent));
    for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::Banner}) {
        if (!kinds.has(kind)) continue;
        KindState& s = state(kind);
        s.initialized = true;
        // A negative readyAt means no load is pending. A kind that is loaded or already waiting is
        // left alone, so a repeated initialisation does not restart its wait.
        if (!s.loaded && s.readyAt < 0.0) requestLoad(kind);
    }
    // With zero latency a request is due at once, so the ad is loaded before this call returns.
    completeLoads();
}

void SimulatedAdClient::disableLocationPermissionCheck() {
    record("disableLocationPermissionCheck");
}

bool SimulatedAdClient::isLoaded(AdKind kind) {
    const bool loaded = state(kind).loaded;
    record(std::string("isLoaded ") + adKindName(kind) + " " + Log::boolText(loaded));
    return loaded;
}

void SimulatedAdClient::show(AdKind kind) {
    KindState& s = state(kind);
    if (!s.loaded || kind == AdKind::Banner || presenting_) {
        record(std::string("show ") + adKindName(kind) + " (nothing shown)");
        return;
    }
    record(std::string("show ") + adKindName(kind));
    // Used up before presenting, so another show of this kind finds nothing until the next load
    // completes.
    s.loaded = false;
    ++s.shows;
    if (kind == AdKind::RewardedVideo) queue(Note::Shown);
    AdPresenter* presenter = settings_.presentCards ? livePresenter() : nullptr;
    if (!presenter) {
        finishPresentation(kind, settings_.closedFinished);
        return;
    }
    // Set before the call, so that a presenter closing from inside present is still accepted by
    // presentationClosed.
    presenting_ = true;
    presenter->present(
        kind, kind == AdKind::RewardedVideo ? settings_.rewardedVideoSeconds : settings_.interstitialSeconds);
}

void SimulatedAdClient::presentationClosed(AdKind kind, bool finished) {
    // A close with no ad open is ignored; it would otherwise queue a second Closed and request
    // another load.
    if (!presenting_) return;
    presenting_ = false;
    finishPresentation(kind, finished);
}

void SimulatedAdClient::finishPresentation(AdKind kind, bool finished) {
    if (kind == AdKind::RewardedVideo) {
        // Finished goes in ahead of Closed, so the listener hears of the reward before the close.
        // An interstitial queues nothing.
        if (finished) queue(Note::Finished);
        queue(Note::Closed, finished);
    }
    requestLoad(kind);
    completeLoads();
}

void SimulatedAdClient::showBannerView(BannerPosition position, BannerAlign align,
                                       std::string_view placement) {
    record(std::string("showBannerView ") + positionName(position) + " " + alignName(align) + " " +
           std::string(placement));
    if (!state(AdKind::Banner).loaded) return;
    // Remembered even without a live presenter, so that setPresenter can show the banner on one
    // that registers later.
    bannerShown_ = true;
    if (AdPresenter* presenter = livePresenter()) presenter->showBanner(true);
}

void SimulatedAdClient::hideBannerView() {
    record("hideBannerView");
    bannerShown_ = false;
    if (AdPresenter* presenter = livePresenter()) presenter->showBanner(false);
}

void SimulatedAdClient::setRewardedVideoListener(RewardedVideoListener* listener, std::weak_ptr<void> life) {
    record("setRewardedVideoListener");
    listener_ = listener;
    listenerLife_ = std::move(life);
}

void SimulatedAdClient::setPresenter(AdPresenter* presenter, std::weak_ptr<void> life) {
    presenter_ = presenter;
    presenterLife_ = std::move(life);
    presenting_ = false;
    if (presenter_ && bannerShown_) presenter_->showBanner(true);
}

bool SimulatedAdClient::hasPresenter() const {
    return livePresenter() != nullptr;
}

AdPresenter* SimulatedAdClient::livePresenter() const {
    // The life token guards the raw pointer: once it expires, the presenter counts as absent and
    // is not called.
    return presenter_ && !presenterLife_.expired() ? presenter_ : nullptr;
}

void SimulatedAdClient::requestLoad(AdKind kind) {
    KindState& s = state(kind);
    if (!s.initialized) return;
    // A kind without fill has no load pending afterwards, and only a rewarded video reports the
    // failure.
    if (!settings_.fill[static_cast<std::size_t>(kind)]) {
        s.readyAt = -1.0;
        if (kind == AdKind::RewardedVideo) queue(Note::FailedToLoad);
        return;
    }
    // With the clock at 10 s and a latency of 2 s, the ad is due at 12 s.
    s.readyAt = now_ + static_cast<double>(settings_.latencySeconds);
}

void SimulatedAdClient::completeLoads() {
    for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::Banner}) {
        KindState& s = state(kind);
        if (s.readyAt < 0.0 || s.readyAt > now_) continue;
        s.readyAt = -1.0;
        s.loaded = true;
        if (kind == AdKind::RewardedVideo) queue(Note::Loaded, false);
    }
}

void SimulatedAdClient::queue(Note note, bool flag) {
    // Room is fixed. When it is full the entries move down one place and the first is lost, so the
    // newest stay in order: with room for three, A B C and then D leaves B C D.
    if (pendingCount_ == pending_.size()) {
        Log::info("ads: too many notifications in one frame; the oldest is dropped");
        for (std::size_t i = 1; i < pendingCount_; ++i) pending_[i - 1] = pending_[i];
        --pendingCount_;
    }
    pending_[pendingCount_++] = Pending{note, flag};
}

void SimulatedAdClient::deliverNotifications(float realSeconds) {
    // The clock moves first, so loads that fall due in this frame are delivered by this same call.
    now_ += static_cast<double>(realSeconds);
    completeLoads();
    if (pendingCount_ == 0) return;
    // a listener that shows another video from a notification queues for the next boundary
    const std::size_t count = pendingCount_;
    for (std::size_t i = 0; i < count; ++i) delivering_[i] = pending_[i];
    // Emptied before the callbacks, so that what they queue is not wiped afterwards; the copy
    // keeps this batch intact meanwhile.
    pendingCount_ = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before each event, as a callback may end the listener's life; the rest of the
        // batch is then dropped.
        if (!listener_ || listenerLife_.expired()) return;
        const Pending& p = delivering_[i];
        switch (p.note) {
            case Note::Loaded:
                listener_->onRewardedVideoLoaded(p.flag);
                break;
            case Note::FailedToLoad:
                listener_->onRewardedVideoFailedToLoad();
                break;
            case Note::Shown:
                listener_->onRewardedVideoShown();
                break;
            case Note::Finished:
                listener_->onRewardedVideoFinished(1.0, "revive");
                break;
            case Note::Closed:
                listener_->onRewardedVideoClosed(p.flag);
                break;
        }
    }
}

void SimulatedAdClient::setLoaded(AdKind kind, bool isLoaded) {
    KindState& s = state(kind);
    // Forces the state without latency or notifications. The fill follows the flag, so later load
    // requests succeed or fail in the same way.
    settings_.fill[static_cast<std::size_t>(kind)] = isLoaded;
    s.initialized = true;
    s.loaded = isLoaded;
    s.readyAt = -1.0;
}

int SimulatedAdClient::shows(AdKind kind) const {
    return state(kind).shows;
}

bool SimulatedAdClient::initialized(AdKind kind) const {
    return state(kind).initialized;
}

}  // namespace platform
