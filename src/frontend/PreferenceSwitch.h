#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// A settings switch kept in the preferences: the button flips the preference `prefKey` between 1 (on) and
// 0 (off), written at once, and the label says which way it stands (`onText` / `offText`). A key never
// set, or holding anything but 1 or 0, reads as `defaultOn`. The ghost runner and the recorded runs are
// switches of this kind; the ad consent is one with more to do (AdConsentSwitch).
class PreferenceSwitch : public platform::Component {
  public:
    static void describe(platform::Schema<PreferenceSwitch>& s);
    void start() override;

    // The switch's button.
    void Toggle();

    // How a switch's preference reads, for the parts of the game that follow it.
    static bool isOn(std::string_view prefKey, bool defaultOn);

    std::string prefKey;
    bool defaultOn = false;
    std::string onText;
    std::string offText;
    platform::Text* label = nullptr;

  protected:
    // Which way the switch stands now: its preference, unless a switch keeps its state elsewhere.
    virtual bool on() const;
    // Called after each flip, once the preference holds the new way.
    virtual void changed(bool /*nowOn*/) {}

  private:
    void show();
};
