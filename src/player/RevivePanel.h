#pragma once
#include <string_view>

#include "platform/ads/AdClient.h"
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class AudioSource;
class GameObject;
class Text;
}  // namespace platform

class CheckPointSystem;
class GlobalFunctions;

// The revive offer after a death in a story level: pay one revival item, or watch a rewarded video, and the
// runner is put back just past the last checkpoint it reached, with the "321" countdown before it runs.
class RevivePanel : public platform::Component, public platform::RewardedVideoListener {
  public:
    static void describe(platform::Schema<RevivePanel>& s);

    void start() override;

    // Called by the run-end handler after it has shown the lose panel; shows the offer when allowed.
    void OnRevivePanel();
    void YesButton();
    void WatchVideoButton();
    void ShowVideo();
    void Exit();

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, std::string_view name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

    platform::GameObject* _yesBtn = nullptr;
    platform::GameObject* _watchVideoBtn = nullptr;
    platform::Text* countOfRevive = nullptr;
    CheckPointSystem* _checkPointSystem = nullptr;
    platform::GameObject* _player = nullptr;
    platform::GameObject* losePanel = nullptr;
    platform::GameObject* fade = nullptr;
    platform::GameObject* deathPanel = nullptr;
    platform::GameObject* _exitGlobal = nullptr;
    platform::Animator* _timer = nullptr;
    platform::GameObject* ttoPanel = nullptr;
    GlobalFunctions* globalFunc = nullptr;
    float speed = 0.0f;
    float forceSpeed = 0.0f;
    float defaultSpeed = 0.0f;
    platform::AudioSource* ticTac_sound = nullptr;
    bool revive = false;
    platform::GameObject* zuzuze = nullptr;

  private:
    void LivePlayer();
    void InitAds();
    platform::GameObject* respawnMarker() const;
};
