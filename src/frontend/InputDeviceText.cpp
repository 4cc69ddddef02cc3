/*
 * Keeps a menu text in step with the input device in use. update compares a change counter with
 * the count last shown, and a difference makes it call show, which looks up the line for the
 * current device.
 */
#include "frontend/InputDeviceText.h"

#include <optional>
#include <string>

#include "platform/core/InputDevice.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace {

// show uses the device's number as the index into labels, so a list of another length is reported
// as a content fault.
std::optional<platform::ContentFault> hasALabelForEachDevice(const InputDeviceText& t) {
    const auto devices = static_cast<std::size_t>(platform::InputDevice::Count);
    if (t.labels.size() == devices) return std::nullopt;
    return platform::ContentFault{&t, "labels",
                                  "needs " + std::to_string(devices) +
                                      " lines (keyboard, mouse, touch, gamepad), has " +
                                      std::to_string(t.labels.size())};
}

}  // namespace

void InputDeviceText::describe(platform::Schema<InputDeviceText>& s) {
    s.ref("text", &InputDeviceText::text)
        .field("labels", &InputDeviceText::labels)
        .check(&hasALabelForEachDevice);
}

// shown_ starts at 0, which can equal the counter; update alone would then leave the text
// unwritten.
void InputDeviceText::onEnable() {
    show();
}

void InputDeviceText::update() {
    if (shown_ != platform::ActiveInputDevice::changes()) show();
}

void InputDeviceText::show() {
    // Taken before the early returns, so that a missing text or an unused device does not bring
    // update back here until the counter moves.
    shown_ = platform::ActiveInputDevice::changes();
    if (!text) return;
    // until the player has touched something, the device of the last session is not known
    if (!platform::ActiveInputDevice::used()) {
        text->text.clear();
        return;
    }
    const auto device = static_cast<std::size_t>(platform::ActiveInputDevice::current());
    if (device < labels.size()) text->text = labels[device];
}

SOULRUN_COMPONENT(InputDeviceText)
