#pragma once
#include "platform/ads/AdClient.h"
#include "platform/core/Component.h"

namespace platform {

class Button;
class GameObject;
class Text;

// The window's face of the simulated ad network: a full-screen card for interstitials and rewarded
// videos, with a countdown and a close button, and the banner strip at the top of the screen. An
// interstitial can be closed once its countdown has run out; a rewarded video can be closed at any time,
// but only a video watched to the end counts as finished. One card serves the process: a second one
// (the menu brings its own for a start that skipped the start scene) stands down.
class AdCard : public Component, public AdPresenter {
  public:
    GameObject* card = nullptr;
    Text* title = nullptr;
    Text* countdown = nullptr;
    Button* closeButton = nullptr;
    Text* closeLabel = nullptr;
    GameObject* banner = nullptr;

    void awake() override;
    void update() override;

    void present(AdKind kind, float seconds) override;
    void showBanner(bool shown) override;
    // The close button.
    void Close();

    bool showing() const { return showing_; }

  private:
    void showCountdown();

    AdKind kind_ = AdKind::Interstitial;
    bool showing_ = false;
    float remaining_ = 0.0f;
    int shownSeconds_ = -1;
};

}  // namespace platform
