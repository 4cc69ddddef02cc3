#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace platform

// The experience bar and the player level. At start it takes the stored bar and any pending experience
// from the registry; every physics step it eases the bar towards the new value, levels up when the bar is
// full (spilling what did not fit into the next level) and mirrors its state into the registry.
class XPsystem : public platform::Component {
  public:
    static void describe(platform::Schema<XPsystem>& s);

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

    int GetLevel() const { return _level; }
    void SetLevel(int v) { _level = v; }
    int GetBetweenValue() const { return _inBetweenValue; }
    void SetBetweenValue(int v) { _inBetweenValue = v; }
    // The experience that fills the bar at the current level.
    int GetMaxValue() const { return maxBetweenValue; }

    // Shows `award` as "+award" and adds the pending `awardXp` to the bar.
    void AwardValue(int award);
    void GetOutManager();
    void SaveInManager();
    void LVLup();
    void Multiply();
    void ShowLevelUpPanel();
    platform::Routine closeLevelUpPanel();

    // Experience waiting to be added to the bar.
    int awardXp = 0;
    platform::AudioSource* lvlUp_sound = nullptr;

  private:
    void showLevel();

    int _inBetweenValue = 0;
    // The experience that fills the bar at the current level; the scene sets the first level's.
    int maxBetweenValue = 0;
    float speed = 0.0f;
    // A fill to put on the bar directly at the next step; 0 means none.
    float _fillAmount = 0.0f;
    int _level = 1;
    platform::Text* _levelTextVisual = nullptr;
    platform::Image* _foreGround = nullptr;
    // Experience beyond the threshold, carried into the next level(s).
    int izok = 0;
    platform::GameObject* _levelUP = nullptr;
    platform::Animator* _animator = nullptr;
    platform::Animator* _aPlusXP = nullptr;
    platform::Text* _plusXPtext = nullptr;
    platform::WiringReport wiring_;
    bool thresholdReported_ = false;
    // Set once start has taken the state from the registry.
    bool tookOver_ = false;
};
