/*
 * Holds which keys and controller buttons play each control, along with the swipe and hold
 * thresholds and the texts that describe them. The constant tables are indexed by the enums'
 * values; a layout copies its table into bindings_, which controlOf() searches and bind() edits
 * one slot at a time. bind() keeps a key from serving two slots, so a lookup has one answer. Edits
 * do not move the version by themselves: only changed() does, and the counter is shared by all
 * ControlSettings objects.
 */
#include "player/Controls.h"

#include <algorithm>
#include <cmath>

using platform::Key;

namespace {

struct ControlText {
    std::string_view name, title, gesture;
};

// The rows must stay in Control's order, since a control's value is its index here and
// controlFromName() casts the index back.
constexpr std::array<ControlText, kControlCount> kControls = {{
    {"jump", "JUMP", "swipe up"},
    {"slide", "SLIDE", "swipe down"},
    {"rubLeft", "RUB LEFT", "rub left"},
    {"rubRight", "RUB RIGHT", "rub right"},
    {"hold", "HOLD", "hold still"},
    {"pause", "PAUSE", "pause button"},
}};

struct LayoutText {
    std::string_view name, title;
};

// In ControlLayout's order, for the same casts between index and value.
constexpr std::array<LayoutText, 4> kLayouts = {{
    {"standard", "W A S D"},
    {"arrowKeys", "Arrows + Ctrl"},
    {"mouseOnly", "Mouse only"},
    {"custom", "Your own"},
}};

using Slots = std::array<Key, kSlotsPerDevice>;
constexpr Key kNone = Key::Unknown;

// By control, in Control's order.
constexpr std::array<Slots, kControlCount> kStandardKeys = {{
    {Key::W, Key::Up},
    {Key::S, Key::Down},
    {Key::A, kNone},
    {Key::D, kNone},
    {Key::Space, kNone},
    {Key::P, kNone},
}};
// One hand on the arrows, the thumb on Ctrl; Esc pauses, as always.
constexpr std::array<Slots, kControlCount> kArrowKeys = {{
    {Key::Up, kNone},
    {Key::Down, kNone},
    {Key::Left, kNone},
    {Key::Right, kNone},
    {Key::Ctrl, kNone},
    {kNone, kNone},
}};
// The left button keeps its touch gestures (a drag swipes and rubs, a still press holds); the other
// buttons and the wheel play the rest: rolling the wheel back and forth rubs.
constexpr std::array<Slots, kControlCount> kMouseKeys = {{
    {Key::MouseRight, kNone},
    {Key::MouseMiddle, kNone},
    {Key::WheelUp, kNone},
    {Key::WheelDown, kNone},
    {kNone, kNone},
    {Key::MouseBack, kNone},
}};
constexpr std::array<Slots, kControlCount> kPadButtons = {{
    {Key::PadUp, Key::StickUp},
    {Key::PadDown, Key::StickDown},
    {Key::PadLB, Key::PadLeft},
    {Key::PadRB, Key::PadRight},
    {Key::PadA, kNone},
    {Key::PadStart, kNone},
}};

// A static inside the function is initialised on first use, so it is ready even if another file's
// static initialiser asks for the version.
std::uint64_t& versionCounter() {
    static std::uint64_t version = 0;
    return version;
}

// Joins the labels of the filled slots after `first`, with a middle dot (two bytes in UTF-8)
// between them. When there is nothing to show, the result is a dash.
std::string joined(const Slots& slots, std::string first = {}) {
    std::string out = std::move(first);
    for (Key key : slots) {
        if (key == kNone) continue;
        if (!out.empty()) out += "  \xC2\xB7  ";
        out += platform::keyLabel(key);
    }
    return out.empty() ? "-" : out;
}

}  // namespace

std::string_view controlName(Control control) {
    // A value past the end reads the last row instead of running outside the table.
    return kControls[std::min(static_cast<std::size_t>(control), kControlCount - 1)].name;
}
std::string_view controlTitle(Control control) {
    return kControls[std::min(static_cast<std::size_t>(control), kControlCount - 1)].title;
}
std::string_view controlGesture(Control control) {
    return kControls[std::min(static_cast<std::size_t>(control), kControlCount - 1)].gesture;
}
// The match is exact, including case; an unknown name gives nullopt and leaves the fallback to the
// caller.
std::optional<Control> controlFromName(std::string_view name) {
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kControls[i].name == name) return static_cast<Control>(i);
    return std::nullopt;
}

std::string_view layoutName(ControlLayout layout) {
    return kLayouts[std::min(static_cast<std::size_t>(layout), kLayouts.size() - 1)].name;
}
std::string_view layoutTitle(ControlLayout layout) {
    return kLayouts[std::min(static_cast<std::size_t>(layout), kLayouts.size() - 1)].title;
}
std::optional<ControlLayout> layoutFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLayouts.size(); ++i)
        if (kLayouts[i].name == name) return static_cast<ControlLayout>(i);
    return std::nullopt;
}

ControlSettings::ControlSettings() {
    useLayout(ControlLayout::Standard);
    // Layouts cover keys and mouse only, so the controller's buttons are set here once and survive
    // every later change of layout.
    for (std::size_t c = 0; c < kControlCount; ++c) bindings_[c].pad = kPadButtons[c];
}

ControlSettings& ControlSettings::current() {
    static ControlSettings settings;
    return settings;
}

std::uint64_t ControlSettings::version() {
    return versionCounter();
}

void ControlSettings::changed() {
    ++versionCounter();
}

std::array<Key, kSlotsPerDevice> ControlSettings::layoutKeys(ControlLayout layout, Control control) {
    const std::size_t c = index(control);
    switch (layout) {
        case ControlLayout::ArrowKeys:
            return kArrowKeys[c];
        case ControlLayout::MouseOnly:
            return kMouseKeys[c];
        case ControlLayout::Standard:
        case ControlLayout::Custom:
            break;
    }
    // Custom has no table of its own and answers with the standard keys.
    return kStandardKeys[c];
}

void ControlSettings::useLayout(ControlLayout layout) {
    if (layout == ControlLayout::Custom) return;  // the player's own keys are what is bound already
    for (std::size_t c = 0; c < kControlCount; ++c)
        bindings_[c].keys = layoutKeys(layout, static_cast<Control>(c));
    layout_ = layout;
}

std::optional<Control> ControlSettings::controlOf(Key key) const {
    // Empty slots hold this same value, so without the check an unknown key would match the first
    // control with a free slot.
    if (key == kNone) return std::nullopt;
    for (std::size_t c = 0; c < kControlCount; ++c) {
        const Slots& slots = platform::isPadKey(key) ? bindings_[c].pad : bindings_[c].keys;
        if (std::find(slots.begin(), slots.end(), key) != slots.end()) return static_cast<Control>(c);
    }
    return std::nullopt;
}

bool ControlSettings::keptForMenus(Key key) {
    return key == Key::Escape || key == Key::Enter || key == Key::Tab || key == Key::Backspace ||
           key == Key::PadB;
}

// Puts a key in one slot, or empties the slot when the key is Unknown. A refusal carries the text
// to show and leaves the bindings as they were; nullopt means the key was set.
std::optional<BindRefusal> ControlSettings::bind(Control control, bool padSlot, std::size_t slot, Key key) {
    if (static_cast<std::size_t>(control) >= kControlCount || slot >= kSlotsPerDevice)
        return BindRefusal{"there is no such slot"};
    ControlBinding& binding = bindings_[index(control)];
    Slots& slots = padSlot ? binding.pad : binding.keys;
    if (key != kNone) {
        if (padSlot != platform::isPadKey(key) || key >= Key::Count)
            return BindRefusal{padSlot ? "press a button of the controller"
                                       : "press a key or a mouse button"};
        if (keptForMenus(key)) return BindRefusal{platform::keyLabel(key) + " stays the menus' key"};
        const std::optional<Control> holder = controlOf(key);
        // Only setting a slot to the key it already has passes. With W and Up on jump, W is
        // refused for jump's second slot just as it is for slide, so moving a key means emptying
        // its old slot first.
        if (holder && !(*holder == control && slots[slot] == key))
            return BindRefusal{platform::keyLabel(key) + " is already " + std::string(controlTitle(*holder)) +
                               "'s: free it there first"};
    }
    slots[slot] = key;
    // A controller change keeps the layout's name, because layouts say nothing about the
    // controller.
    if (!padSlot) layout_ = ControlLayout::Custom;
    return std::nullopt;
}

void ControlSettings::setSwipePixels(float pixels) {
    // std::clamp would let a NaN through, as every comparison with it is false. NaN and infinities
    // therefore give the default, and finite values are brought into range.
    swipePixels_ =
        std::isfinite(pixels) ? std::clamp(pixels, kMinSwipePixels, kMaxSwipePixels) : kDefaultSwipePixels;
}

void ControlSettings::setHoldSeconds(float seconds) {
    holdSeconds_ =
        std::isfinite(seconds) ? std::clamp(seconds, kMinHoldSeconds, kMaxHoldSeconds) : kDefaultHoldSeconds;
}

std::string ControlSettings::keysText(Control control) const {
    // Esc pauses whatever else is bound
    return joined(binding(control).keys, control == Control::Pause ? platform::keyLabel(Key::Escape) : "");
}

std::string ControlSettings::padText(Control control) const {
    return joined(binding(control).pad);
}
