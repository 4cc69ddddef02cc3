#pragma once
// The game's controls as the player has set them: which keys and controller buttons play each gesture, the
// layout they came from, whether a hold is a toggle, and how far a swipe and how long a hold must be for
// touch and mouse. One set is current for the process; the controls page changes it and the key mapper,
// the gesture component and every prompt read it, so a change applies at once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Key.h"

enum class Control : std::uint8_t { Jump, Slide, RubLeft, RubRight, Hold, Pause, Count };
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Count);

// "jump", "slide", "rubLeft", "rubRight", "hold", "pause": the names in the config file and in texts'
// placeholders; "JUMP", "SLIDE", "RUB LEFT", ... for the player; "swipe up", "rub left", ... the gesture
// that touch and the mouse make for it.
std::string_view controlName(Control control);
std::string_view controlTitle(Control control);
std::string_view controlGesture(Control control);
std::optional<Control> controlFromName(std::string_view name);

enum class ControlLayout : std::uint8_t { Standard, ArrowKeys, MouseOnly, Custom };
std::string_view layoutName(ControlLayout layout);  // "standard", "arrowKeys", "mouseOnly", "custom"
std::string_view layoutTitle(ControlLayout layout);
std::optional<ControlLayout> layoutFromName(std::string_view name);

// Each control has two keys (keyboard or mouse) and two controller buttons; Key::Unknown is a free slot.
inline constexpr std::size_t kSlotsPerDevice = 2;
struct ControlBinding {
    std::array<platform::Key, kSlotsPerDevice> keys{};
    std::array<platform::Key, kSlotsPerDevice> pad{};
    bool operator==(const ControlBinding&) const = default;
};

// Why a key cannot go where the player asked.
struct BindRefusal {
    std::string reason;  // "W is already RUB LEFT's", "Esc stays the menus' key"
};

class ControlSettings {
  public:
    static constexpr float kDefaultSwipePixels = 10.0f;  // the engine's drag threshold
    static constexpr float kDefaultHoldSeconds = 0.2f;   // the touch gesture's hold
    static constexpr float kMinSwipePixels = 2.0f, kMaxSwipePixels = 40.0f;
    static constexpr float kMinHoldSeconds = 0.1f, kMaxHoldSeconds = 1.0f;

    // The layout of a first start: W A S D and Space, the arrows beside them, the controller's d-pad,
    // stick, shoulders and A.
    ControlSettings();

    // The settings the game runs with. Each change counts up version(), so what shows them can tell.
    static ControlSettings& current();
    static std::uint64_t version();
    static void changed();

    const ControlBinding& binding(Control control) const { return bindings_[index(control)]; }
    ControlLayout layout() const { return layout_; }
    bool holdToggles() const { return holdToggles_; }
    float swipePixels() const { return swipePixels_; }
    float holdSeconds() const { return holdSeconds_; }

    // The control a key or controller button plays, if any.
    std::optional<Control> controlOf(platform::Key key) const;

    // Puts `key` in a slot: a keyboard or mouse key in one of the control's two key slots, a controller
    // button in one of its two pad slots (`padSlot`). Refused, with the reason, when another slot holds it
    // or the menus keep it; Key::Unknown frees the slot. The layout becomes Custom.
    std::optional<BindRefusal> bind(Control control, bool padSlot, std::size_t slot, platform::Key key);
    // The keys of a layout; the controller's buttons stay as they are.
    void useLayout(ControlLayout layout);
    void setHoldToggles(bool toggles) { holdToggles_ = toggles; }
    // Held to their ranges.
    void setSwipePixels(float pixels);
    void setHoldSeconds(float seconds);

    // Keys that only the menus read: Esc (which also pauses), Enter, Tab, Backspace; a controller's B.
    static bool keptForMenus(platform::Key key);
    // "W · Up", "A button": what a text shows for a control's keys or buttons ("-" with none).
    std::string keysText(Control control) const;
    std::string padText(Control control) const;

    bool operator==(const ControlSettings&) const = default;

  private:
    static std::size_t index(Control c) { return static_cast<std::size_t>(c); }
    static std::array<platform::Key, kSlotsPerDevice> layoutKeys(ControlLayout layout, Control control);

    std::array<ControlBinding, kControlCount> bindings_{};
    ControlLayout layout_ = ControlLayout::Standard;
    bool holdToggles_ = false;
    float swipePixels_ = kDefaultSwipePixels;
    float holdSeconds_ = kDefaultHoldSeconds;
};
