/*
 * Offers a dead runner a second chance and carries it out. GlobalFunctions::multi_G() calls
 * OnRevivePanel(), which shows the panel if a checkpoint was reached and picks the button by the
 * number of revivals left. The item button and a rewarded video watched to its end both lead to
 * YesButton(), which moves the runner, resets the screen and the body through LivePlayer(), takes
 * a revival and makes the next death count again. The controller is enabled last, when place, pose
 * and speeds are already set.
 */
#include "player/RevivePanel.h"

#include <string>

#include "common/CheckPointSystem.h"
#include "common/UiText.h"
#include "platform/ads/AdSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/GlobalFunctions.h"
#include "player/RunnerStandUp.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"
#include "progression/Gold_manager.h"
#include "progression/Xp_manager.h"

namespace {
// Where the runner comes back: this far past its last checkpoint.
constexpr float kPastTheCheckpoint = 2.0f;

// References left unwired are null, so this helper and playOn() let the panel work with parts of
// the screen absent.
void setActive(platform::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void playOn(platform::GameObject* object, const char* state) {
    if (!object) return;
    if (auto* animator = object->getComponent<platform::Animator>()) animator->play(state);
}
}  // namespace

void RevivePanel::describe(platform::Schema<RevivePanel>& s) {
    s.ref("_yesBtn", &RevivePanel::_yesBtn)
        .ref("_watchVideoBtn", &RevivePanel::_watchVideoBtn)
        .ref("countOfRevive", &RevivePanel::countOfRevive)
        .ref("_checkPointSystem", &RevivePanel::_checkPointSystem)
        .ref("_player", &RevivePanel::_player)
        .ref("losePanel", &RevivePanel::losePanel)
        .ref("fade", &RevivePanel::fade)
        .ref("deathPanel", &RevivePanel::deathPanel)
        .ref("_exitGlobal", &RevivePanel::_exitGlobal)
        .ref("_timer", &RevivePanel::_timer)
        .ref("ttoPanel", &RevivePanel::ttoPanel)
        .ref("globalFunc", &RevivePanel::globalFunc)
        .field("speed", &RevivePanel::speed)
        .field("forceSpeed", &RevivePanel::forceSpeed)
        .field("defaultSpeed", &RevivePanel::defaultSpeed)
        .ref("ticTac_sound", &RevivePanel::ticTac_sound)
        .field("revive", &RevivePanel::revive)
        .ref("zuzuze", &RevivePanel::zuzuze)
        .call("OnRevivePanel", &RevivePanel::OnRevivePanel)
        .call("YesButton", &RevivePanel::YesButton)
        .call("WatchVideoButton", &RevivePanel::WatchVideoButton)
        .call("ShowVideo", &RevivePanel::ShowVideo)
        .call("Exit", &RevivePanel::Exit);
}

void RevivePanel::start() {
    InitAds();
}

void RevivePanel::InitAds() {
    platform::AdClient* ads = platform::AdClient::current();
    // Without an ad client the panel still works with revival items; ShowVideo() makes the same
    // test.
    if (!ads) return;
    platform::AdKinds kinds;
    kinds.interstitial = true;
    kinds.rewardedVideo = true;
    ads->initialize(platform::AdSettings::current().appKey, kinds, Xp_manager::ads);
    // the client outlives the scene; it forgets the panel when the panel goes with its scene
    ads->setRewardedVideoListener(this, lifeToken());
}

void RevivePanel::OnRevivePanel() {
    if (!_checkPointSystem) {
        platform::Log::info("RevivePanel: _checkPointSystem is not wired, no revive is offered");
        return;
    }
    bool reached = false;
    for (bool flag : _checkPointSystem->boolCheckPoints) reached = reached || flag;
    // With no checkpoint reached there is no place to return to, so the panel stays as it is and
    // the lose panel stands alone.
    if (!reached) return;
    gameObject().setActive(true);
    showNumber(countOfRevive, Gold_manager::revival);
    // With at least one revival the item button is shown; with none it is hidden and the video is
    // the way back.
    if (Gold_manager::revival >= 1) {
        setActive(_yesBtn, true);
    } else {
        setActive(_watchVideoBtn, true);
        setActive(_yesBtn, false);
    }
}

// Expects checkpoints to be reached in order and _checkPointSystem to be non-null, which
// YesButton() checks. Flags {1,1,0,0} stop at index 2 and give marker 1; if the last flag is set,
// the first pass already returns the last marker. Empty lists give null.
platform::GameObject* RevivePanel::respawnMarker() const {
    const auto& flags = _checkPointSystem->boolCheckPoints;
    const auto& markers = _checkPointSystem->checkPoints;
    // The two lists are filled separately and may differ in length; the shorter one bounds every
    // index below.
    const std::size_t n = flags.size() < markers.size() ? flags.size() : markers.size();
    for (std::size_t i = 0; i < n; ++i) {
        // the offer needs flag 0, so i - 1 is a reached checkpoint; without it there is nowhere to go
        if (!flags[i]) return i > 0 ? markers[i - 1] : nullptr;
        if (flags[n - 1]) return markers[n - 1];
    }
    return nullptr;
}

void RevivePanel::YesButton() {
    revive = true;
    if (ticTac_sound) ticTac_sound->play();
    platform::GameObject* marker = _checkPointSystem ? respawnMarker() : nullptr;
    if (marker && _player) {
        glm::vec3 at = marker->transform.position();
        // A marker at z 40 puts the runner at z 42; x and y are the marker's own.
        at.z += kPastTheCheckpoint;
        _player->transform.setPosition(at);
    } else {
        platform::Log::info("RevivePanel: no reached checkpoint to revive at, the runner stays where it is");
    }
    // The runner is moved before this call, which switches its main body back on. Without a marker
    // the revive still goes ahead on the spot.
    LivePlayer();
    // Also reached after a video, when the count is normally 0; the clamp below turns the
    // resulting -1 back into 0, so that revive costs nothing.
    Gold_manager::revival -= 1;
    if (Gold_manager::revival < 0) Gold_manager::revival = 0;
    // multi_G() unsubscribed itself at the death just undone; without this the next death would
    // bring up no lose panel.
    if (globalFunc) ZuzuzeController::deathEvent.subscribe(globalFunc, &GlobalFunctions::multi_G);
    Exit();
    if (_player)
        if (auto* runner = _player->getComponent<ZuzuzeController>()) runner->setEnabled(true);
}

void RevivePanel::LivePlayer() {
    // The screen is reset before the check for the runner's parts, so the lose panel goes away
    // even when the runner cannot be stood up.
    setActive(ttoPanel, true);
    playOn(ttoPanel, "321");
    if (_timer) _timer->play("New State");
    setActive(_exitGlobal, true);
    setActive(losePanel, false);
    setActive(deathPanel, false);
    setActive(fade, false);
    if (!zuzuze || !_player) {
        platform::Log::info("RevivePanel: zuzuze and _player must be wired to revive the runner");
        return;
    }
    standRunnerUp(*_player, *zuzuze);
    if (auto* runner = _player->getComponent<ZuzuzeController>()) {
        // The speeds come from this panel's own fields, not from what the runner had when it died,
        // and must be in place before YesButton() enables the controller.
        runner->_speed = speed;
        runner->_defaultSpeed = defaultSpeed;
        runner->_forceSpeed = forceSpeed;
    }
    // standRunnerUp() plays "Run" on the animator of the player's first child; this covers the one
    // belonging to `zuzuze`.
    if (auto* animation = zuzuze->getComponent<ZuzuzeAnimation>(); animation && animation->_animator)
        animation->_animator->play("Run");
}

void RevivePanel::WatchVideoButton() {
    ShowVideo();
}

void RevivePanel::ShowVideo() {
    platform::AdClient* ads = platform::AdClient::current();
    // If no video is ready nothing happens and the offer stays open, so the button can be pressed
    // again.
    if (ads && ads->isLoaded(platform::AdKind::RewardedVideo)) ads->show(platform::AdKind::RewardedVideo);
}

void RevivePanel::Exit() {
    gameObject().setActive(false);
}

// The listener interface reports each stage of a video, but the revive depends on the closing
// alone, so the other handlers are empty.
void RevivePanel::onRewardedVideoLoaded(bool) {}
void RevivePanel::onRewardedVideoFailedToLoad() {}
void RevivePanel::onRewardedVideoShown() {}
void RevivePanel::onRewardedVideoFinished(double, std::string_view) {}
void RevivePanel::onRewardedVideoClosed(bool finished) {
    // Closing the video early gives no revive and leaves the panel open.
    if (finished) YesButton();
}
void RevivePanel::onRewardedVideoExpired() {}
void RevivePanel::onRewardedVideoClicked() {}

SOULRUN_COMPONENT(RevivePanel)
