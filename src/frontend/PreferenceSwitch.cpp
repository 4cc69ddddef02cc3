/*
 * Switches a stored on/off preference from a button and writes the matching text on a label. The
 * preference is the one place the state is kept: Toggle writes it, and on and show read it back
 * through isOn.
 */
#include "frontend/PreferenceSwitch.h"

#include <optional>

#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace {

// Stops at the first fault, so a switch with several gaps reports them one at a time, in the order
// of the tests.
std::optional<platform::ContentFault> isComplete(const PreferenceSwitch& s) {
    if (s.prefKey.empty()) return platform::ContentFault{&s, "prefKey", "names no preference"};
    if (s.onText.empty())
        return platform::ContentFault{&s, "onText", "is empty: the label must say it is on"};
    if (s.offText.empty())
        return platform::ContentFault{&s, "offText", "is empty: the label must say it is off"};
    if (!s.label)
        return platform::ContentFault{&s, "label", "is not wired: the switch shows which way it is there"};
    return std::nullopt;
}

}  // namespace

void PreferenceSwitch::describe(platform::Schema<PreferenceSwitch>& s) {
    s.field("prefKey", &PreferenceSwitch::prefKey)
        .field("defaultOn", &PreferenceSwitch::defaultOn)
        .field("onText", &PreferenceSwitch::onText)
        .field("offText", &PreferenceSwitch::offText)
        .ref("label", &PreferenceSwitch::label)
        .call("Toggle", &PreferenceSwitch::Toggle)
        .check(&isComplete);
}

// A preference that was not stored gives the default. So does a stored number other than 0 or 1: a
// 5 with defaultOn true reads as on.
bool PreferenceSwitch::isOn(std::string_view prefKey, bool defaultOn) {
    switch (platform::Prefs::getInt(prefKey, defaultOn ? 1 : 0)) {
        case 1:
            return true;
        case 0:
            return false;
        default:
            return defaultOn;
    }
}

void PreferenceSwitch::start() {
    show();
}

// The new value is stored before changed is called, so code there that reads the preference sees
// the new state. show comes last because it reads the preference again.
void PreferenceSwitch::Toggle() {
    const bool nowOn = !on();
    platform::Prefs::setInt(prefKey, nowOn ? 1 : 0);
    changed(nowOn);
    show();
}

bool PreferenceSwitch::on() const {
    return isOn(prefKey, defaultOn);
}

void PreferenceSwitch::show() {
    if (label) label->text = on() ? onText : offText;
}

SOULRUN_COMPONENT(PreferenceSwitch)
