#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
template <class T>
class Schema;
class Image;
}  // namespace platform

class MobileInput;

// The soul gauge: a value from 0 to 100 shown as a fill bar, drained while the ghost effect is held.
class ShkalaSouls : public platform::Component {
  public:
    static void describe(platform::Schema<ShkalaSouls>& s);

    void start() override;

    void UpShkala();
    float GetCurrentVal() const { return currentValue; }
    void SetCurrentVal(float c) { currentValue = c; }
    void setUpingSkalaBool(float current);
    platform::Routine setUpingSkalaBool2(float current);
    void setUping() { upingSoulShkala = true; }
    void nonSetUping() { upingSoulShkala = false; }

  private:
    friend class ZuzuzeController;
    friend class MobileInput;

    platform::Image* _foreground = nullptr;
    int maxValue = 100;
    float currentValue = 0.0f;
    int _speed = 0;

  public:
    bool upingSoulShkala = false;

  private:
    float speed2 = 0.0f;
    MobileInput* _mobileInput = nullptr;
};
