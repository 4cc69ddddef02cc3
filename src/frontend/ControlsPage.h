#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Key.h"

namespace platform {
class GameObject;
template <class T>
class Schema;
class Text;
}  // namespace platform

// The settings' controls page: each control's two keys and two controller buttons, each a button that
// waits for the next key or button pressed (Esc or the controller's B gives up), the layout, whether a
// hold is a toggle, the swipe distance and hold time of touch and mouse, and a reset to the defaults.
// A key that another control has, or that the menus keep, is refused with a line that says so. Every
// change applies at once and is saved in the config folder.
class ControlsPage : public platform::Component {
  public:
    static constexpr int kSlotsPerControl = 4;  // two keys, then two controller buttons
    static constexpr float kSwipeChoices[] = {10.0f, 6.0f, 3.0f, 16.0f, 24.0f};
    static constexpr float kHoldChoices[] = {0.2f, 0.3f, 0.45f, 0.7f, 0.12f};

    static void describe(platform::Schema<ControlsPage>& s);

    void onEnable() override;
    void update() override;

    void Open();
    void Close();
    // `slot` is control × 4 + 0 or 1 for its keys, 2 or 3 for its controller buttons.
    void Rebind(int slot);
    void CancelRebind();
    void NextLayout();
    void ToggleHoldMode();
    void NextSwipeDistance();
    void NextHoldTime();
    void ResetDefaults();

    bool capturing() const { return capturing_ >= 0; }

    platform::GameObject* main = nullptr;  // the settings' main page, which Open leaves and Close shows
    std::vector<platform::Text*> slotLabels;
    platform::Text* layoutLabel = nullptr;
    platform::Text* holdModeLabel = nullptr;
    platform::Text* swipeLabel = nullptr;
    platform::Text* holdTimeLabel = nullptr;
    platform::Text* message = nullptr;
    platform::GameObject* capture = nullptr;  // the plate over the page while a key is awaited
    platform::Text* captureText = nullptr;

  private:
    void take(platform::Key key);
    void applied(const std::string& said);
    void show();
    void say(const std::string& line);

    int capturing_ = -1;
    std::uint64_t captureFrame_ = 0;
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
};
