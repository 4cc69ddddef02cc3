/*
 * Tests the runner one physics step at a time in a small world that RunnerWorld builds, with a
 * gauge, input, model and music. A test writes the input flags or places tagged volumes on the
 * road, steps the world, and then reads the runner's public state and the objects wired to it.
 * Speeds are distances per physics step, while gravity and the changes of speed are scaled by the
 * step length. Volumes drive the world events: block markers, caves, souls and the two kinds of
 * death. The death event, the log and the ad count are static, so they do not belong to one
 * runner.
 */
#include <gtest/gtest.h>

#include "platform/ads/SimulatedAdClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/RevivePanel.h"
#include "player/RunnerFixture.h"

namespace {

using test::json;
using test::RunnerWorld;

// Length of one physics step in seconds. A speed of 0.25 moves the runner 0.25 per step, so 40
// steps cover 10 units, but gravity of 1.4 is multiplied by kStep and takes 0.028 off per step.
constexpr float kStep = 0.02f;

TEST(ZuzuzeController, CreationSetsItsStateAndFindsItsBodiesAndModel) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    EXPECT_TRUE(r.live);
    EXPECT_FALSE(r.Ijumping);
    EXPECT_FALSE(r.newBlock);
    EXPECT_TRUE(r.canPodkat);
    EXPECT_FLOAT_EQ(r._speed, 0.25f);
    EXPECT_EQ(r.GOZuzuze, &w.scene.object("Player").transform);
    EXPECT_EQ(r._charController, &w.mainBody());
    EXPECT_TRUE(w.mainBody().enabled());
    EXPECT_FALSE(w.slideBody().enabled());
}

TEST(ZuzuzeController, RunsForwardBySpeedEveryPhysicsStepAndStaysOnTheRoad) {
    RunnerWorld w;
    const glm::vec3 before = w.position();
    w.step(40);
    EXPECT_NEAR(w.position().z - before.z, 40 * 0.25f, 1e-3f);
    EXPECT_NEAR(w.position().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.position().x, 0.0f);
    EXPECT_TRUE(w.mainBody().isGrounded());
    EXPECT_TRUE(w.runner().canJump);
    EXPECT_TRUE(w.runner().canRun_);
    EXPECT_FLOAT_EQ(w.runner()._moveDirection.z, 0.25f);
}

// Boost moves the speed by a share kStep * 1.2 of the gap to forceSpeed: from 0.25 towards 0.4 it
// reaches 0.25 + 0.15 * 0.02 * 1.2 = 0.2536. Without boost the extra over defaultSpeed shrinks by
// kStep times a factor of 1 on the ground, 0.2 in a jump and 2.2 in a slide, so 0.35 becomes
// 0.348, 0.3496 or 0.3456. An extra of 0.02 uses factor 1 even in a jump, and a boost already at
// forceSpeed counts as no boost.
struct SpeedCase {
    const char* name;
    float speed, defaultSpeed, forceSpeed;
    bool boost, jumping, canPodkat;
    float expectedSpeed;
    float expectedAnimationSpeed;
};

// One physics step of the speed model from an animation playback speed of 1.
const SpeedCase kSpeedCases[] = {
    {"BoostDrawsTowardsForceSpeed", 0.25f, 0.25f, 0.4f, true, false, true, 0.25f + 0.15f * kStep * 1.2f,
     1.0f + 0.2f * kStep},
    {"BoostAboveZeroPointEightPlaysFaster", 0.25f, 0.25f, 0.9f, true, false, true,
     0.25f + 0.65f * kStep * 1.2f, 1.0f + 0.5f * kStep},
    {"BoostOfExactlyZeroPointEightPlaysAtOnePointTwo", 0.25f, 0.25f, 0.8f, true, false, true,
     0.25f + 0.55f * kStep * 1.2f, 1.0f + 0.2f * kStep},
    {"OnTheGroundExtraSpeedGoesAtThePlainRate", 0.35f, 0.25f, 0.4f, false, false, true, 0.35f - 0.1f * kStep,
     1.0f},
    {"InTheAirExtraSpeedGoesSlowly", 0.35f, 0.25f, 0.4f, false, true, true, 0.35f - 0.1f * kStep * 0.2f,
     1.0f},
    {"InASlideExtraSpeedGoesFast", 0.35f, 0.25f, 0.4f, false, false, false, 0.35f - 0.1f * kStep * 2.2f,
     1.0f},
    {"JustTwoHundredthsAboveCruisingUsesThePlainRate", 0.27f, 0.25f, 0.4f, false, true, true,
     0.27f - 0.02f * kStep, 1.0f},
    {"AtCruisingSpeedNothingChanges", 0.25f, 0.25f, 0.4f, false, false, true, 0.25f, 1.0f},
    {"BoostAtForceSpeedFallsBackTowardsCruising", 0.4f, 0.25f, 0.4f, true, false, true, 0.4f - 0.15f * kStep,
     1.0f},
};

class SpeedModel : public testing::TestWithParam<SpeedCase> {};

// Sets the state of the speed model by hand after the world is built, then takes a single step, so
// a row does not depend on how a jump or slide came about.
TEST_P(SpeedModel, OneStep) {
    const SpeedCase& c = GetParam();
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    w.gauge().SetCurrentVal(50);
    r._speed = c.speed;
    r._defaultSpeed = c.defaultSpeed;
    r._forceSpeed = c.forceSpeed;
    r.Ijumping = c.jumping;
    r.canPodkat = c.canPodkat;
    r.canRun_ = c.canPodkat;
    // This flag asks for the boost, despite its name; the boost needs canRun_ as well.
    w.input().nothing = c.boost;
    w.model().speed = 1.0f;
    w.step();
    EXPECT_NEAR(r._speed, c.expectedSpeed, 1e-6f);
    EXPECT_NEAR(w.model().speed, c.expectedAnimationSpeed, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(ZuzuzeController, SpeedModel, testing::ValuesIn(kSpeedCases),
                         [](const testing::TestParamInfo<SpeedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ZuzuzeController, BoostIsRefusedOffTheGroundAndInASlideAndTheSpeedFallsBack) {
    struct Case {
        const char* name;
        bool slide;
        float factor;
    };
    // off the ground without a jump the extra speed goes at the plain rate; in a slide at 2.2
    for (const Case c : {Case{"OffTheGround", false, 1.0f}, Case{"InASlide", true, 2.2f}}) {
        RunnerWorld w;
        ZuzuzeController& r = w.runner();
        if (c.slide) {
            w.input().swipe = _swipes::down;
            w.step();
            ASSERT_TRUE(w.slideBody().enabled());
            ASSERT_FALSE(r.canRun_);
        } else {
            r.canRun_ = false;
        }
        // Set after the step that starts the slide, so exactly one step of falling back is
        // measured: 0.3 becomes 0.299 at the plain rate and 0.2978 in the slide.
        r._speed = 0.3f;
        w.input().nothing = true;
        w.step();
        EXPECT_NEAR(r._speed, 0.3f - 0.05f * kStep * c.factor, 1e-6f) << c.name;
    }
}

// One step of rubbing adds 0.07, but not at once: nothing has arrived 0.18 seconds after the rub,
// and it is there at 0.22. The rub needs a speed above cruising, here 0.35 against 0.25.
TEST(ZuzuzeController, RubbingAboveCruisingSpeedTricklesIntoTheGaugeLater) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    w.gauge().SetCurrentVal(10);
    r._speed = 0.35f;
    w.input().swipeLeft = true;
    w.step();
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f);
    w.input().swipeLeft = false;
    w.seconds(0.18f);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f);
    w.seconds(0.04f);
    EXPECT_NEAR(w.gauge().GetCurrentVal(), 10.07f, 1e-4f);
}

TEST(ZuzuzeController, RubbingAtCruisingSpeedAddsNothing) {
    RunnerWorld w;
    w.gauge().SetCurrentVal(10);
    w.input().swipeRight = true;
    w.seconds(0.5f);
    EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f);
}

TEST(ZuzuzeController, RubbingAddsNothingInTheAirOrInASlide) {
    struct Case {
        const char* name;
        bool inTheAir, slide;
    };
    for (const Case c : {Case{"InTheAir", true, false}, Case{"InASlide", false, true}}) {
        test::RunnerTuning t;
        if (c.inTheAir) t.start = {0.0f, 5.0f, 0.0f};
        RunnerWorld w(json::array(), t);
        ZuzuzeController& r = w.runner();
        if (c.slide) {
            w.input().swipe = _swipes::down;
            w.step();
            ASSERT_TRUE(w.slideBody().enabled());
        }
        ASSERT_FALSE(r.canRun_) << c.name;
        w.gauge().SetCurrentVal(10);
        r._speed = 0.35f;
        w.input().swipeLeft = true;
        w.step();
        w.input().swipeLeft = false;
        // Longer than the 0.22 seconds after which a rub on the ground has reached the gauge, so a
        // late gain would show.
        w.seconds(0.3f);
        EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), 10.0f) << c.name;
    }
}

// The step that takes the gesture sets the vertical move to 0.4 and already lifts the body by it;
// gravity shows from the step after, giving 0.4 - 0.028 = 0.372. The gesture is used up, so one
// swipe gives one jump.
TEST(ZuzuzeController, UpSwipeOnTheGroundJumps) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    w.input().swipe = _swipes::up;
    w.step();
    EXPECT_FLOAT_EQ(r._moveDirection.y, 0.4f);
    EXPECT_TRUE(r.Ijumping);
    EXPECT_EQ(w.input().swipe, _swipes::nothing);
    EXPECT_NEAR(w.position().y, 0.4f, 1e-4f);
    w.step();
    EXPECT_NEAR(r._moveDirection.y, 0.4f - 1.4f * kStep, 1e-6f);
    EXPECT_FALSE(r.canJump);
    EXPECT_TRUE(w.model().getBool("jump"));
}

TEST(ZuzuzeController, AJumpLandsAndKeepsItsLastFallOnTheGround) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    w.input().swipe = _swipes::up;
    float apex = 0.0f;
    // 60 steps cover the whole flight: the rise shrinks by 0.028 per step from 0.4, adds up to
    // about 3.06 after 15 steps, and the fall takes about as many.
    for (int i = 0; i < 60; ++i) {
        w.step();
        apex = std::max(apex, w.position().y);
    }
    EXPECT_GT(apex, 2.5f);
    EXPECT_NEAR(w.position().y, 0.0f, 1e-3f);
    EXPECT_FALSE(r.Ijumping);
    EXPECT_TRUE(r.canJump);
    // The fall speed is not put back to zero on landing, so code that reads _moveDirection.y must
    // not take a negative value for being in the air.
    EXPECT_LT(r._moveDirection.y, 0.0f);
    EXPECT_FALSE(w.model().getBool("jump"));
}

TEST(ZuzuzeController, UpSetInTheAirWaitsForTheGround) {
    test::RunnerTuning high;
    high.start = {0.0f, 1.0f, 0.0f};
    RunnerWorld w(json::array(), high);
    ZuzuzeController& r = w.runner();
    w.input().swipe = _swipes::up;
    int airborneSteps = 0;
    // The limit of 100 ends the loop if the body does not land, and the check for more than 3
    // steps proves that the gesture did wait.
    while (!w.mainBody().isGrounded() && airborneSteps < 100) {
        EXPECT_EQ(w.input().swipe, _swipes::up);
        EXPECT_FALSE(r.Ijumping);
        w.step();
        ++airborneSteps;
    }
    ASSERT_GT(airborneSteps, 3);
    w.step();
    EXPECT_TRUE(r.Ijumping);
    EXPECT_FLOAT_EQ(r._moveDirection.y, 0.4f);
}

TEST(ZuzuzeController, DownSwipeOnTheGroundStartsASlide) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    w.gauge().upingSoulShkala = true;
    w.input().swipe = _swipes::down;
    w.step();
    EXPECT_FALSE(w.mainBody().enabled());
    EXPECT_TRUE(w.slideBody().enabled());
    EXPECT_FALSE(r.canPodkat);
    EXPECT_EQ(w.input().swipe, _swipes::nothing);
    EXPECT_TRUE(w.model().getBool("podkat"));
    EXPECT_FALSE(w.gauge().upingSoulShkala);
}

// Ending the effect does not depend on standing on the ground. From a height of 3 neither move can
// start, so the four flags are cleared while the swipe itself stays for the landing.
TEST(ZuzuzeController, AnUpOrDownSwipeEndsAGhostEffectEvenWhenNoMoveStarts) {
    for (_swipes s : {_swipes::up, _swipes::down}) {
        test::RunnerTuning high;
        high.start = {0.0f, 3.0f, 0.0f};
        RunnerWorld w(json::array(), high);
        w.input().localEndEffect = true;
        w.input().iBeginDrag = true;
        w.gauge().upingSoulShkala = true;
        w.cameraAnimator().setBool("Start", true);
        w.input().swipe = s;
        w.step();
        EXPECT_FALSE(w.input().localEndEffect);
        EXPECT_FALSE(w.input().iBeginDrag);
        EXPECT_FALSE(w.gauge().upingSoulShkala);
        EXPECT_FALSE(w.cameraAnimator().getBool("Start"));
        EXPECT_EQ(w.input().swipe, s) << "airborne: the gesture still waits";
    }
}

TEST(ZuzuzeController, WithoutAnUpOrDownSwipeTheRunnerLeavesTheGhostEffectOn) {
    // a drag that began during a hold with no vertical gesture is the touch panel's to end
    for (_swipes s : {_swipes::nothing, _swipes::left, _swipes::right}) {
        RunnerWorld w;
        w.gauge().SetCurrentVal(50);
        w.input().localEndEffect = true;
        w.input().iBeginDrag = true;
        w.gauge().upingSoulShkala = true;
        w.input().swipe = s;
        w.step();
        EXPECT_TRUE(w.input().localEndEffect) << static_cast<int>(s);
        EXPECT_TRUE(w.input().iBeginDrag) << static_cast<int>(s);
        EXPECT_TRUE(w.gauge().upingSoulShkala) << static_cast<int>(s);
    }
}

TEST(ZuzuzeController, GravityPullsAnAirborneBodyDown) {
    test::RunnerTuning high;
    high.start = {0.0f, 5.0f, 0.0f};
    RunnerWorld w(json::array(), high);
    const float before = w.runner()._moveDirection.y;
    w.step();
    EXPECT_NEAR(w.runner()._moveDirection.y, before - 1.4f * kStep, 1e-6f);
}

TEST(ZuzuzeController, NothingMovesWhileDead) {
    RunnerWorld w;
    w.runner().live = false;
    const glm::vec3 before = w.position();
    w.step(10);
    EXPECT_EQ(w.position(), before);
}

// AlreadyInCollider holds back a second event: B overlaps A, so entering it raises nothing, and C
// can raise again because both have been left by then.
TEST(ZuzuzeController, GoNextBlockRaisesOncePerVolumeUntilLeft) {
    RunnerWorld w(json::array({test::volumeObject("A", "GoNextBlock", 5, 4),
                               test::volumeObject("B", "GoNextBlock", 7, 4),
                               test::volumeObject("C", "GoNextBlock", 20, 1)}));
    test::Counter next;
    w.runner().goNextBlock.subscribe(&next, &test::Counter::hit);
    w.seconds(0.5f);  // into A, then into B while still inside A
    EXPECT_EQ(next.count, 1);
    EXPECT_TRUE(w.runner().AlreadyInCollider);
    w.seconds(1.3f);  // out of both and through C
    EXPECT_EQ(next.count, 2);
}

// The flag is set together with raising the event, so with no subscriber it stays false even
// inside the volume.
TEST(ZuzuzeController, GoNextBlockWithoutSubscribersRaisesNothingAndStaysClear) {
    RunnerWorld w(json::array({test::volumeObject("A", "GoNextBlock", 5, 4)}));
    w.seconds(0.4f);
    EXPECT_FALSE(w.runner().AlreadyInCollider);
}

TEST(ZuzuzeController, SoulAddsEight) {
    struct Case {
        float before, after;
    };
    // 95 + 8 is held to 100 by the gauge's next frame
    for (const Case c : {Case{10, 18}, Case{95, 100}}) {
        RunnerWorld w(json::array({test::volumeObject("S", "Soul", 5)}));
        w.gauge().SetCurrentVal(c.before);
        w.seconds(0.4f);
        EXPECT_FLOAT_EQ(w.gauge().GetCurrentVal(), c.after) << "from " << c.before;
    }
}

TEST(ZuzuzeController, CaveLowersTheJumpUntilLeft) {
    RunnerWorld w(json::array({test::volumeObject("Cave", "CaveNOjump", 5, 4)}));
    w.seconds(0.24f);  // z = 5.5: inside
    w.input().swipe = _swipes::up;
    w.step();
    EXPECT_FLOAT_EQ(w.runner()._moveDirection.y, 0.15f);
    w.seconds(1.5f);
    w.input().swipe = _swipes::up;
    w.step();
    EXPECT_FLOAT_EQ(w.runner()._moveDirection.y, 0.4f) << "jumpForceDefault after leaving";
}

TEST(ZuzuzeController, JumpForceAfterACaveIsJumpForceDefault) {
    test::RunnerTuning t;
    // Differs from the 0.4 of the other tests, so the value after the cave must come from
    // jumpForceDefault and not from a fixed number.
    t.jumpForceDefault = 0.3f;
    RunnerWorld w(json::array({test::volumeObject("Cave", "CaveNOjump", 3, 1)}), t);
    w.seconds(0.6f);
    w.input().swipe = _swipes::up;
    w.step();
    EXPECT_FLOAT_EQ(w.runner()._moveDirection.y, 0.3f);
}

TEST(ZuzuzeController, BlockMarkerIsReadAndClearedOnLeaving) {
    json marker = test::volumeObject("Marker", "TriggerBlockPosition", 5);
    marker["components"].push_back({{"type", "TriggerForCreateBlock"}, {"numberBlock", 3}});
    RunnerWorld w(json::array({marker}));
    w.seconds(0.4f);
    EXPECT_TRUE(w.runner().newBlock);
    EXPECT_EQ(w.runner().numberBloc, 3);
    EXPECT_EQ(w.runner().blocPosition, nullptr);
    w.seconds(0.3f);
    EXPECT_FALSE(w.runner().newBlock);
}

// _g points at the zone's component from entering until leaving; leaving clears it, and the switch
// of the world is seen through its log line.
TEST(ZuzuzeController, WorldZoneIsRememberedAndSwitchedBackOnLeaving) {
    json zone = test::volumeObject("Zone", "ChangeTheReality", 5, 2);
    zone["components"].push_back({{"type", "ChangeWorldTrigger"}});
    RunnerWorld w(json::array({zone}));
    w.seconds(0.3f);
    EXPECT_EQ(w.runner()._g, w.scene.object("Zone").getComponent<ChangeWorldTrigger>());
    w.seconds(0.3f);
    EXPECT_EQ(w.runner()._g, nullptr);
    // Counted after a further 0.3 seconds, so a second switch would show in the count.
    w.seconds(0.3f);
    EXPECT_EQ(std::count(platform::Log::lines().begin(), platform::Log::lines().end(), "switch the world"),
              1);
}

// Counts deaths through the static deathEvent. w comes first, so the world is complete before the
// counter subscribes.
struct DeathFixture {
    RunnerWorld w;
    test::Counter deaths;
    explicit DeathFixture(const json& extra) : w(extra) {
        ZuzuzeController::deathEvent.subscribe(&deaths, &test::Counter::hit);
    }
};

// A second deadly volume still counts towards the ads, shows the fade and sets the animation
// trigger, while the event and the sound stay at one.
TEST(ZuzuzeController, DeathOnTheGroundHasItsSideEffectsAndASecondOneRaisesNothing) {
    DeathFixture f(json::array({test::volumeObject("Spikes", "Death_OnGround", 3),
                                test::volumeObject("Spikes2", "Death_OnGround", 30)}));
    RunnerWorld& w = f.w;
    w.seconds(0.2f);
    ZuzuzeController& r = w.runner();
    EXPECT_FALSE(r.live);
    EXPECT_EQ(f.deaths.count, 1);
    EXPECT_EQ(w.lose().playSerial(), 1u);
    EXPECT_EQ(Xp_manager::timesToShowAds, 1);
    EXPECT_TRUE(w.scene.object("Fade").activeSelf());
    EXPECT_TRUE(w.model().triggerSet("Death1"));
    EXPECT_EQ(r._speed, 0.0f);
    EXPECT_EQ(r._defaultSpeed, 0.0f);
    EXPECT_EQ(r._forceSpeed, 0.0f);
    EXPECT_NEAR(w.music().volume, 0.6f, 1e-6f);

    // Undone by hand, since otherwise the checks below would pass on what the first death left.
    w.scene.object("Fade").setActive(false);
    w.model().resetTrigger("Death1");
    w.scene.object("Player").transform.setPosition({0, 0, 30});
    w.step();
    EXPECT_EQ(f.deaths.count, 1);
    EXPECT_EQ(w.lose().playSerial(), 1u);
    EXPECT_EQ(Xp_manager::timesToShowAds, 2);
    EXPECT_TRUE(w.scene.object("Fade").activeSelf());
    EXPECT_TRUE(w.model().triggerSet("Death1"));
}

TEST(ZuzuzeController, FallOutStopsTheRunnerAndSwitchesItOffTwoSecondsLater) {
    DeathFixture f(json::array({test::volumeObject("Abyss", "Death_Out", 3)}));
    RunnerWorld& w = f.w;
    w.seconds(0.2f);
    ZuzuzeController& r = w.runner();
    EXPECT_FALSE(r.live);
    EXPECT_EQ(f.deaths.count, 1);
    EXPECT_EQ(w.lose().playSerial(), 1u);
    EXPECT_EQ(Xp_manager::timesToShowAds, 1);
    EXPECT_TRUE(w.scene.object("Fade").activeSelf());
    EXPECT_FALSE(w.model().triggerSet("Death1"));
    EXPECT_FLOAT_EQ(r._speed, 0.25f) << "speeds are left as they are";
    // The death falls within the first 0.2 seconds, so at 2.0 seconds of the run the two seconds
    // since it are not yet over, and at 2.2 they are.
    w.seconds(1.8f);
    EXPECT_TRUE(r.enabled());
    w.seconds(0.2f);
    EXPECT_FALSE(r.enabled());
}

// Counted from the death, the volume is 0.6 at once, 0.4 after 0.2 seconds, 0.2 after 0.4 and 0
// after 0.6; the mute comes one fifth later, at 0.8. The checks at 0.7 and 0.9 seconds stand on
// either side of the mute.
TEST(ZuzuzeController, MusicFadesOutByAFifthEveryFifthOfASecondThenMutes) {
    DeathFixture f(json::array({test::volumeObject("Abyss", "Death_Out", 0.5f)}));
    RunnerWorld& w = f.w;
    w.step();
    EXPECT_NEAR(w.music().volume, 0.6f, 1e-6f);
    w.seconds(0.2f);
    EXPECT_NEAR(w.music().volume, 0.4f, 1e-6f);
    EXPECT_FALSE(w.music().mute);
    w.seconds(0.5f);
    EXPECT_EQ(w.music().volume, 0.0f) << "four fifths after the death";
    EXPECT_FALSE(w.music().mute);
    w.seconds(0.2f);
    EXPECT_TRUE(w.music().mute);
}

struct AdCase {
    const char* name;
    const char* deadlyTag;
    bool haveClient;
    bool loaded;
    int expectedShows;
};

const AdCase kAdCases[] = {
    {"FallOutAtTheTenthDeathShowsALoadedAd", "Death_Out", true, true, 1},
    {"DeathOnGroundAtTheTenthShowsItOnce", "Death_OnGround", true, true, 1},
    {"NoAdLoadedShowsNothing", "Death_Out", true, false, 0},
    {"NoClientShowsNothing", "Death_OnGround", false, false, 0},
};

class TenthDeath : public testing::TestWithParam<AdCase> {};

TEST_P(TenthDeath, ResetsTheCountWhetherOrNotAnAdIsShown) {
    const AdCase& c = GetParam();
    platform::SimulatedAdClient ads;
    ads.setLoaded(platform::AdKind::Interstitial, c.loaded);
    platform::AdClient::setCurrent(c.haveClient ? &ads : nullptr);
    RunnerWorld w(json::array({test::volumeObject("Death", c.deadlyTag, 3)}));
    // Nine are counted already, so the death in the volume is the tenth. It sets the count to 0 in
    // the rows without an ad too, so a missing ad is not made up for at the next death.
    Xp_manager::timesToShowAds = 9;
    w.seconds(0.2f);
    EXPECT_EQ(Xp_manager::timesToShowAds, 0);
    EXPECT_EQ(ads.shows(platform::AdKind::Interstitial), c.expectedShows);
    // ads is local to this test, so the static pointer must not outlive it.
    platform::AdClient::setCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(ZuzuzeController, TenthDeath, testing::ValuesIn(kAdCases),
                         [](const testing::TestParamInfo<AdCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ZuzuzeController, ReviveBringsTheMusicBackInFifthsUpToEightTenths) {
    RunnerWorld w(json::array({{{"name", "Revive"}, {"components", {{{"type", "RevivePanel"}}}}}}));
    ZuzuzeController& r = w.runner();
    r.revivalPanel = w.scene.object("Revive").getComponent<RevivePanel>();
    w.music().volume = 0.0f;
    w.music().mute = true;
    r.revivalPanel->revive = true;
    w.step();
    EXPECT_FALSE(r.revivalPanel->revive);
    EXPECT_FALSE(w.music().mute);
    EXPECT_NEAR(w.music().volume, 0.2f, 1e-6f);
    // The first fifth comes in the step that takes the revive flag, the next between 0.66 and 0.72
    // seconds later; at that pace 0.8 is reached within 2.2 seconds.
    w.seconds(0.66f);
    EXPECT_NEAR(w.music().volume, 0.2f, 1e-6f);
    w.seconds(0.06f);
    EXPECT_NEAR(w.music().volume, 0.4f, 1e-6f);
    w.seconds(2.0f);
    EXPECT_FLOAT_EQ(w.music().volume, 0.8f);
}

// The routine waits: live is still false after the first step and true after two more, so a caller
// must not expect the change at once.
TEST(ZuzuzeController, LiveOnInvertsLiveAfterAMoment) {
    RunnerWorld w;
    ZuzuzeController& r = w.runner();
    r.live = false;
    r.startRoutine(r.liveOn());
    w.step();
    EXPECT_FALSE(r.live);
    w.step(2);
    EXPECT_TRUE(r.live);
}

// The last argument leaves the runner's references unset. Using a missing one must not stop the
// run or the death, and it is reported once however often the runner comes back to it.
TEST(ZuzuzeController, UnwiredSceneRunsAndDiesWithOneLinePerMissingReference) {
    RunnerWorld w(json::array({test::volumeObject("Spikes", "Death_OnGround", 3),
                               test::volumeObject("Soul", "Soul", 1)}),
                  {}, false);
    w.seconds(0.3f);
    EXPECT_FALSE(w.runner().live);
    w.scene.object("Player").transform.setPosition({0, 0, 3});
    w.step();
    // Moves out of the spikes, so that the return to 3 enters them again and uses the missing
    // references a second time.
    w.scene.object("Player").transform.setPosition({0, 0, 10});
    w.step();
    w.scene.object("Player").transform.setPosition({0, 0, 3});
    w.step();
    const auto& lines = platform::Log::lines();
    for (const char* name : {"mobileInput", "music", "lose_sound", "_deathFade"}) {
        const std::string line = "Player: ZuzuzeController." + std::string(name) + " is not wired";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    }
}

}  // namespace
