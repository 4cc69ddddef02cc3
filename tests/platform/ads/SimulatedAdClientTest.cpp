#include "platform/ads/SimulatedAdClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::AdKind;
using platform::AdKinds;
using platform::AdNetworkSettings;
using platform::SimulatedAdClient;

// The same string is passed as the configured key and to initialize, which is why the log can call
// it "configured" instead of printing it.
const std::string kKey = "f4cfc4d7814d16e348946979f30664635fafd28fe11e69e6";

// Turns each callback into a short text, so a test can compare the whole sequence, order included,
// with one vector.
struct Notes : platform::RewardedVideoListener {
    std::vector<std::string> seen;
    void onRewardedVideoLoaded(bool precache) override {
        seen.push_back(precache ? "loaded precache" : "loaded");
    }
    void onRewardedVideoFailedToLoad() override { seen.push_back("failed"); }
    void onRewardedVideoShown() override { seen.push_back("shown"); }
    void onRewardedVideoFinished(double, std::string_view name) override {
        seen.push_back("finished " + std::string(name));
    }
    void onRewardedVideoClosed(bool finished) override {
        seen.push_back(finished ? "closed finished" : "closed early");
    }
    void onRewardedVideoExpired() override { seen.push_back("expired"); }
    void onRewardedVideoClicked() override { seen.push_back("clicked"); }
};

// Records what it is asked to present but never closes anything itself; a test ends the video by
// calling presentationClosed.
struct Card : platform::AdPresenter {
    std::vector<AdKind> presented;
    bool banner = false;
    void present(AdKind kind, float) override { presented.push_back(kind); }
    void showBanner(bool shown) override { banner = shown; }
};

// closedFinished sets how a rewarded video ends when no card decides it.
AdNetworkSettings settings(float latency, bool closedFinished = true) {
    AdNetworkSettings s;
    s.latencySeconds = latency;
    s.closedFinished = closedFinished;
    s.configuredKey = kKey;
    return s;
}

TEST(SimulatedAdClientTest, AKindLoadsAfterTheLatencyOnceInitialisedWithIt) {
    SimulatedAdClient ads(settings(0.5f));
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    // The latency counts from here, not from construction. The flags stand for interstitial,
    // rewarded video and banner, in that order.
    ads.initialize(kKey, AdKinds{true, false, true}, false);
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s latency. The next frame
    // reaches it, and the extra 1e-4 keeps rounding in the sum from leaving it a hair below.
    for (int frame = 0; frame < 29; ++frame) ads.deliverNotifications(1.0f / 60.0f);
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    ads.deliverNotifications(1.0f / 60.0f + 1e-4f);
    EXPECT_TRUE(ads.isLoaded(AdKind::Interstitial));
    EXPECT_TRUE(ads.isLoaded(AdKind::Banner));
    EXPECT_FALSE(ads.isLoaded(AdKind::RewardedVideo)) << "never asked for";
}

TEST(SimulatedAdClientTest, AShownAdIsGoneUntilTheNetworkLoadsTheNextOne) {
    SimulatedAdClient ads(settings(1.0f));
    ads.initialize(kKey, AdKinds{true, false, false}, true);
    ads.deliverNotifications(1.0f);
    ads.show(AdKind::Interstitial);
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 1);
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    ads.show(AdKind::Interstitial);
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 1) << "nothing loaded, nothing shown";
    // The replacement needs a full latency of its own, counted from the show.
    ads.deliverNotifications(1.0f);
    EXPECT_TRUE(ads.isLoaded(AdKind::Interstitial));
}

TEST(SimulatedAdClientTest, AnUnfilledKindNeverLoadsAndARewardedVideoSaysSo) {
    AdNetworkSettings s = settings(0.0f);
    // The order is the same as in AdKinds, so just the banner can be filled.
    s.fill = {false, false, true};
    SimulatedAdClient ads(s);
    Notes notes;
    auto life = std::make_shared<int>(0);
    ads.setRewardedVideoListener(&notes, life);
    ads.initialize(kKey, AdKinds{true, true, true}, false);
    // However long the wait, the failure is reported once and not repeated, and the unfilled
    // interstitial adds nothing to the rewarded video's notes.
    ads.deliverNotifications(100.0f);
    EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
    EXPECT_FALSE(ads.isLoaded(AdKind::RewardedVideo));
    EXPECT_TRUE(ads.isLoaded(AdKind::Banner));
    EXPECT_EQ(notes.seen, std::vector<std::string>{"failed"});
}

TEST(SimulatedAdClientTest, RewardedVideoNotificationsWaitForTheFrameBoundary) {
    // The last "loaded" in both rows is the next video, which arrives in the same delivery because
    // the latency is zero. A video closed early has no "finished" entry, so a reward must hang on
    // that callback and not on the closing one.
    struct Case {
        bool closedFinished;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"loaded", "shown", "finished revive", "closed finished", "loaded"}},
        {false, {"loaded", "shown", "closed early", "loaded"}},
    };
    for (const Case& c : cases) {
        SimulatedAdClient ads(settings(0.0f, c.closedFinished));
        Notes notes;
        auto life = std::make_shared<int>(0);
        ads.initialize(kKey, AdKinds{true, true, false}, true);
        // The listener is set after initialize, yet the first "loaded" still reaches it: the event
        // waits in the queue until delivery.
        ads.setRewardedVideoListener(&notes, life);
        ads.show(AdKind::RewardedVideo);
        EXPECT_TRUE(notes.seen.empty()) << "nothing is delivered from inside the caller's hook";
        ads.deliverNotifications(0.0f);
        EXPECT_EQ(notes.seen, c.expected);
    }
}

TEST(SimulatedAdClientTest, ACardDecidesHowARewardedVideoEnds) {
    AdNetworkSettings s = settings(0.0f);
    s.presentCards = true;
    SimulatedAdClient ads(s);
    Card card;
    Notes notes;
    // The integer's value is unused; what counts is whether an owner remains. Separate tokens let
    // the card go away while the listener stays.
    auto cardLife = std::make_shared<int>(0);
    auto listenerLife = std::make_shared<int>(0);
    ads.setPresenter(&card, cardLife);
    ads.initialize(kKey, AdKinds{false, true, false}, true);
    ads.setRewardedVideoListener(&notes, listenerLife);
    ads.deliverNotifications(0.0f);
    // Drops the first "loaded", so the comparisons below begin with the show.
    notes.seen.clear();
    ads.show(AdKind::RewardedVideo);
    // Unlike the listener's callbacks, the presenter is called from inside show, before any
    // delivery.
    ASSERT_EQ(card.presented, std::vector<AdKind>{AdKind::RewardedVideo});
    ads.deliverNotifications(0.1f);
    EXPECT_EQ(notes.seen, std::vector<std::string>{"shown"}) << "the video is still running";
    // The settings say a video finishes, so "closed early" can come just from the false passed
    // here: the card's answer wins.
    ads.presentationClosed(AdKind::RewardedVideo, false);
    ads.deliverNotifications(0.1f);
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"shown", "closed early", "loaded"}));

    // With its token gone the card can't report a closing. If the client waited for it, the video
    // would stay open and the last note would be "shown".
    cardLife.reset();
    ads.show(AdKind::RewardedVideo);
    ads.deliverNotifications(0.1f);
    EXPECT_EQ(notes.seen.back(), "loaded") << "a card destroyed with its scene: the ad closes at once";
}

TEST(SimulatedAdClientTest, ADestroyedListenerIsNotCalled) {
    SimulatedAdClient ads(settings(0.0f));
    Notes notes;
    auto life = std::make_shared<int>(0);
    ads.initialize(kKey, AdKinds{false, true, false}, true);
    ads.setRewardedVideoListener(&notes, life);
    // Resetting the sole owner ends the registration while notes itself still exists, so a wrong
    // call would show up as an entry instead of touching freed memory. The "loaded" event already
    // waiting is dropped as well.
    life.reset();
    ads.show(AdKind::RewardedVideo);
    ads.deliverNotifications(0.0f);
    EXPECT_TRUE(notes.seen.empty());
}

TEST(SimulatedAdClientTest, TheCallLogNamesEveryCallAndNeverTheKey) {
    Card card;
    auto life = std::make_shared<int>(0);
    SimulatedAdClient ads(settings(0.0f));
    ads.setPresenter(&card, life);
    ads.muteVideosWhenCallsMuted(true);
    ads.disableNetwork("facebook");
    ads.initialize(kKey, AdKinds{true, false, true}, false);
    // A different key is logged as "other", again without its text. This call asks for rewarded
    // video alone, yet the banner stays loaded, as the isLoaded entry in the expected log shows.
    ads.initialize("0123", AdKinds{false, true, false}, true);
    ads.disableLocationPermissionCheck();
    ads.isLoaded(AdKind::Banner);
    // The banner goes to the presenter at once, with no delivery needed and without presentCards
    // being set.
    ads.showBannerView(platform::BannerPosition::Top, platform::BannerAlign::Left, "top");
    EXPECT_TRUE(card.banner);
    ads.hideBannerView();
    EXPECT_FALSE(card.banner);
    ads.show(AdKind::Interstitial);
    const std::vector<std::string> expected{
        "muteVideosWhenCallsMuted True",
        "disableNetwork facebook",
        "initialize key=configured kinds=interstitial,banner consent=False",
        "initialize key=other kinds=rewardedVideo consent=True",
        "disableLocationPermissionCheck",
        "isLoaded banner True",
        "showBannerView top left top",
        "hideBannerView",
        "show interstitial",
    };
    EXPECT_EQ(ads.calls(), expected);
    for (const std::string& line : ads.calls()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST(SimulatedAdClientTest, TheCallLogIsBounded) {
    SimulatedAdClient ads(settings(0.0f));
    // Five calls beyond the limit must leave the log at its maximum size and be counted as
    // dropped, so a shortened log can be recognised.
    for (std::size_t i = 0; i < SimulatedAdClient::maximumCalls + 5; ++i) ads.isLoaded(AdKind::Interstitial);
    EXPECT_EQ(ads.calls().size(), SimulatedAdClient::maximumCalls);
    EXPECT_EQ(ads.droppedCalls(), 5u);
}

}  // namespace
