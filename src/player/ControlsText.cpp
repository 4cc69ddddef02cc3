/*
 * Keeps a scene text in step with the player's bindings. On enabling and in each update, stale()
 * compares the settings, device and key labels last shown with the present ones, and show()
 * records the new state and refills the text when one differs. fill() does the substitution and
 * depends only on its arguments and the current settings, so it can be called without a component.
 */
#include "player/ControlsText.h"

#include <string_view>

#include "platform/core/InputDevice.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"

namespace {

// Has to match, byte for byte, the separator in the settings' key texts; otherwise "/or" finds
// nothing to replace.
constexpr std::string_view kDot = "  \xC2\xB7  ";

std::string named(Control control, bool pad, bool withOr) {
    std::string text =
        pad ? ControlSettings::current().padText(control) : ControlSettings::current().keysText(control);
    if (!withOr) return text;
    for (std::size_t at = text.find(kDot); at != std::string::npos; at = text.find(kDot, at))
        text.replace(at, kDot.size(), " or ");
    return text;
}

}  // namespace

void ControlsText::describe(platform::Schema<ControlsText>& s) {
    s.ref("text", &ControlsText::text).field("format", &ControlsText::format);
}

std::string ControlsText::fill(const std::string& format, bool pad) {
    std::string out;
    std::size_t from = 0;
    while (from < format.size()) {
        const std::size_t open = format.find('{', from);
        const std::size_t close = open == std::string::npos ? open : format.find('}', open);
        if (close == std::string::npos) break;
        out.append(format, from, open - from);
        std::string_view name(format.data() + open + 1, close - open - 1);
        bool withOr = false, asPad = pad;
        // Suffixes are peeled from the end until none is left, so "{jump/pad/or}" loses "/or",
        // then "/pad", and leaves "jump". If both devices are named, the leftmost is peeled last
        // and wins.
        for (bool more = true; more;) {
            more = false;
            for (const auto& [suffix, effect] :
                 {std::pair{std::string_view("/or"), 0}, std::pair{std::string_view("/pad"), 1},
                  std::pair{std::string_view("/keys"), 2}}) {
                if (!name.ends_with(suffix)) continue;
                name.remove_suffix(suffix.size());
                if (effect == 0) withOr = true;
                if (effect == 1) asPad = true;
                if (effect == 2) asPad = false;
                more = true;
            }
        }
        if (const std::optional<Control> control = controlFromName(name))
            out += named(*control, asPad, withOr);
        else
            out.append(format, open, close - open + 1);  // not a control: kept as written
        from = close + 1;
    }
    out.append(format, std::min(from, format.size()));
    return out;
}

void ControlsText::onEnable() {
    if (stale()) show();
}

void ControlsText::update() {
    if (stale()) show();
}

// Devices differ here only as controller or not, so going from keyboard to mouse rewrites nothing.
bool ControlsText::stale() const {
    const bool pad = platform::ActiveInputDevice::current() == platform::InputDevice::Gamepad;
    return !(shown_ == ControlSettings::current()) ||
           pad != (shownDevice_ == platform::InputDevice::Gamepad) ||
           shownLabels_ != platform::keyLabellerChanges();
}

void ControlsText::show() {
    shown_ = ControlSettings::current();
    shownDevice_ = platform::ActiveInputDevice::current();
    shownLabels_ = platform::keyLabellerChanges();
    if (text) text->text = fill(format, shownDevice_ == platform::InputDevice::Gamepad);
}

SOULRUN_COMPONENT(ControlsText)
