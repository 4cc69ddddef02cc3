#pragma once

#include "platform/core/Component.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class Animator;
class AudioSource;
class Text;
}  // namespace platform

// The gold counter. At start it takes the gold owned and any gold earned since it was last shown from the
// registry and shows the earned amount; afterwards the registry's gold always equals what it shows.
class GOLDsystem : public platform::Component {
  public:
    static void describe(platform::Schema<GOLDsystem>& s);

    void start() override;

    void GetValue();
    void SetValue();
    // Applies `awardGold` (set by the caller) as a gain, with the gold-gained sound and "+amount".
    void AddGold();
    // Applies `awardGold` (negative, set by the caller) as a purchase, showing "-amount" without the sound.
    void MinusGold();

    platform::AudioSource* money_sound = nullptr;
    // Gold owned, as shown.
    int gold = 0;
    // The change waiting to be applied.
    int awardGold = 0;

  private:
    void apply(bool gain);
    void showGold();

    platform::Animator* _animator = nullptr;
    platform::Animator* _aPlusGold = nullptr;
    platform::Text* _PlusGOLDtext = nullptr;
    platform::Text* visualiseText = nullptr;
    platform::WiringReport wiring_;
};
