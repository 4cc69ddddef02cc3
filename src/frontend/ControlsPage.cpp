/*
 * Shows the control settings and lets the player change them, one key slot or one switch at a
 * time. Rebind() opens a capture for a slot, update() waits for a press, and take() tries to bind
 * it. Every accepted change goes through applied(), which announces it, saves it and puts a line
 * in the message text. The labels are not touched by those handlers: update() redraws them when
 * the version of the shared ControlSettings differs from the one last shown.
 */
#include "frontend/ControlsPage.h"

#include <iterator>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Key.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"
#include "player/ControlsStore.h"

using platform::Key;

namespace {

constexpr std::size_t kSlots = kControlCount * ControlsPage::kSlotsPerControl;

// show() matches labels to slots by position alone, so a list of another length is reported as a
// content fault.
std::optional<platform::ContentFault> hasALabelForEachSlot(const ControlsPage& page) {
    if (page.slotLabels.size() == kSlots) return std::nullopt;
    return platform::ContentFault{&page, "slotLabels",
                                  "needs " + std::to_string(kSlots) + " texts (four per control), has " +
                                      std::to_string(page.slotLabels.size())};
}

// Steps to the choice after the current one and wraps at the end: with 10, 20 and 30, 20 gives 30
// and 30 gives 10. The match allows 0.001 either way because the values are floats, and a value
// that is not among the choices starts again at the first.
template <std::size_t N>
float nextChoice(const float (&choices)[N], float now) {
    for (std::size_t i = 0; i < N; ++i)
        if (choices[i] > now - 0.001f && choices[i] < now + 0.001f) return choices[(i + 1) % N];
    return choices[0];
}

// Rounds to whole hundredths and pads them to two digits: 1.05 becomes 105 and reads "1.05 s",
// where without the padding it would read "1.5 s".
std::string secondsText(float seconds) {
    const int hundredths = static_cast<int>(seconds * 100.0f + 0.5f);
    return std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
           std::to_string(hundredths % 100) + " s";
}

// Slots run control by control, four to each: two for keys, then two for controller buttons. Slot
// 6 is therefore control 6 / 4 = 1, a controller slot since 6 % 4 = 2, and the first of its pair
// since 6 % 2 = 0.
Control controlOfSlot(int slot) {
    return static_cast<Control>(slot / ControlsPage::kSlotsPerControl);
}
bool padSlot(int slot) {
    return slot % ControlsPage::kSlotsPerControl >= 2;
}
std::size_t slotIndex(int slot) {
    return static_cast<std::size_t>(slot % 2);
}

}  // namespace

void ControlsPage::describe(platform::Schema<ControlsPage>& s) {
    s.ref("main", &ControlsPage::main)
        .refs("slotLabels", &ControlsPage::slotLabels)
        .ref("layoutLabel", &ControlsPage::layoutLabel)
        .ref("holdModeLabel", &ControlsPage::holdModeLabel)
        .ref("swipeLabel", &ControlsPage::swipeLabel)
        .ref("holdTimeLabel", &ControlsPage::holdTimeLabel)
        .ref("message", &ControlsPage::message)
        .ref("capture", &ControlsPage::capture)
        .ref("captureText", &ControlsPage::captureText)
        .call("Open", &ControlsPage::Open)
        .call("Close", &ControlsPage::Close)
        .call("Rebind", &ControlsPage::Rebind)
        .call("CancelRebind", &ControlsPage::CancelRebind)
        .call("NextLayout", &ControlsPage::NextLayout)
        .call("ToggleHoldMode", &ControlsPage::ToggleHoldMode)
        .call("NextSwipeDistance", &ControlsPage::NextSwipeDistance)
        .call("NextHoldTime", &ControlsPage::NextHoldTime)
        .call("ResetDefaults", &ControlsPage::ResetDefaults)
        .check(&hasALabelForEachSlot);
}

void ControlsPage::onEnable() {
    // Drops a capture left over from before, so the page does not come up waiting for a key.
    CancelRebind();
    say(ControlsStore::problem());
    show();
}

void ControlsPage::Open() {
    if (main) main->setActive(false);
    gameObject().setActive(true);
}

void ControlsPage::Close() {
    // Ends an open capture before the page goes, so that no slot is left waiting.
    CancelRebind();
    gameObject().setActive(false);
    if (main) main->setActive(true);
}

void ControlsPage::Rebind(int slot) {
    // The slot number comes from the scene's button call, so one outside the table is ignored
    // before it can be used as an index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) return;
    capturing_ = slot;
    // the press that chose the slot (Enter, a controller's A) is not the key asked for
    captureFrame_ = platform::Time::frameCount;
    if (capture) capture->setActive(true);
    if (captureText)
        captureText->text =
            std::string(padSlot(slot) ? "Press a controller button for " : "Press a key for ") +
            std::string(controlTitle(controlOfSlot(slot))) +
            (padSlot(slot) ? "\n(B: give up    Delete: free the slot)"
                           : "\n(Esc: give up    Delete: free the slot)");
}

void ControlsPage::CancelRebind() {
    capturing_ = -1;
    if (capture) capture->setActive(false);
}

void ControlsPage::update() {
    if (capturing() && platform::Time::frameCount != captureFrame_) {
        const Key pressed = platform::Keyboard::firstPlacePressed();
        // Escape and PadB are left out because the prompt offers them for giving up, so neither
        // can be bound from here.
        if (pressed != Key::Unknown && pressed != Key::Escape && pressed != Key::PadB) take(pressed);
    }
    // Catches changes made outside this page as well as its own.
    if (shownVersion_ != ControlSettings::version()) show();
}

// Binds the pressed key to the captured slot. A key of the wrong kind returns early with the
// capture still open, while Delete is accepted for both kinds because it frees the slot.
void ControlsPage::take(Key key) {
    // Copied because CancelRebind() below sets capturing_ to -1.
    const int slot = capturing_;
    const bool pad = padSlot(slot);
    // a key pressed for a controller slot, or a button for a key slot, is left for the other kind
    if (key != Key::Delete && pad != platform::isPadKey(key)) return;
    // The capture ends before the binding is tried, so after a refusal the player has to choose
    // the slot again.
    CancelRebind();
    const Control control = controlOfSlot(slot);
    ControlSettings& settings = ControlSettings::current();
    // Delete is passed on as Key::Unknown, the value for a free slot, which show() draws as "-". A
    // refusal skips applied(), so nothing is announced or saved and only the reason appears.
    if (const auto refused =
            settings.bind(control, pad, slotIndex(slot), key == Key::Delete ? Key::Unknown : key)) {
        say(refused->reason);
        return;
    }
    applied(std::string(controlTitle(control)) + ": " +
            (pad ? settings.padText(control) : settings.keysText(control)));
}

// The change is announced before the save and is not undone if the save fails; the error then
// takes the place of the usual line.
void ControlsPage::applied(const std::string& said) {
    ControlSettings::changed();
    std::string error;
    say(ControlsStore::save(error) ? said : error);
}

void ControlsPage::NextLayout() {
    ControlSettings& settings = ControlSettings::current();
    // Custom's own number is the modulus, so the result is always below it: the button goes round
    // the layouts numbered before Custom and never selects Custom itself.
    const auto next = static_cast<ControlLayout>((static_cast<int>(settings.layout()) + 1) %
                                                 static_cast<int>(ControlLayout::Custom));
    settings.useLayout(next);
    applied("Keys: " + std::string(layoutTitle(next)));
}

void ControlsPage::ToggleHoldMode() {
    ControlSettings& settings = ControlSettings::current();
    settings.setHoldToggles(!settings.holdToggles());
    // Reads the setting back after the flip, so the line describes the new mode.
    applied(settings.holdToggles() ? "HOLD: a press starts it, the next ends it"
                                   : "HOLD: held while the key is");
}

void ControlsPage::NextSwipeDistance() {
    ControlSettings& settings = ControlSettings::current();
    settings.setSwipePixels(nextChoice(kSwipeChoices, settings.swipePixels()));
    applied("A swipe starts after " + std::to_string(static_cast<int>(settings.swipePixels())) + " px");
}

void ControlsPage::NextHoldTime() {
    ControlSettings& settings = ControlSettings::current();
    settings.setHoldSeconds(nextChoice(kHoldChoices, settings.holdSeconds()));
    applied("A still finger holds after " + secondsText(settings.holdSeconds()));
}

void ControlsPage::ResetDefaults() {
    // A capture still open would otherwise put its next key into the freshly reset bindings.
    CancelRebind();
    // Assigns a default object over the shared one, so the layout, the bindings and the hold and
    // swipe values are all reset together.
    ControlSettings::current() = ControlSettings();
    applied("Every control is back to its first key");
}

void ControlsPage::show() {
    // Noted here so that update() does not redraw again until the version moves on.
    shownVersion_ = ControlSettings::version();
    const ControlSettings& settings = ControlSettings::current();
    // Bounded by kSlots as well, since a longer label list would lead to controls that do not
    // exist.
    for (std::size_t i = 0; i < slotLabels.size() && i < kSlots; ++i) {
        if (!slotLabels[i]) continue;
        const int slot = static_cast<int>(i);
        const ControlBinding& binding = settings.binding(controlOfSlot(slot));
        const Key key = (padSlot(slot) ? binding.pad : binding.keys)[slotIndex(slot)];
        slotLabels[i]->text = key == Key::Unknown ? "-" : platform::keyLabel(key);
    }
    if (layoutLabel) layoutLabel->text = "Keys: " + std::string(layoutTitle(settings.layout()));
    if (holdModeLabel) holdModeLabel->text = settings.holdToggles() ? "Hold: toggle" : "Hold: held";
    if (swipeLabel)
        swipeLabel->text = "Swipe: " + std::to_string(static_cast<int>(settings.swipePixels())) + " px";
    if (holdTimeLabel) holdTimeLabel->text = "Hold time: " + secondsText(settings.holdSeconds());
}

void ControlsPage::say(const std::string& line) {
    if (message) message->text = line;
}

SOULRUN_COMPONENT(ControlsPage)
