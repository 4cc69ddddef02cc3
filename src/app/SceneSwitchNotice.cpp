/*
 * Turns a change in the scene manager's last error into a timed notice and lays it over the
 * frame's draw list. update() keeps the clock that showing() and over() rely on, so it has to run
 * before over() in each frame.
 */
#include "app/SceneSwitchNotice.h"

namespace app {

namespace {
constexpr float kStripHeight = 56.0f;
constexpr float kFontSize = 22.0f;
}  // namespace

void SceneSwitchNotice::update(const std::string& lastError, double now) {
    now_ = now;
    // An error that stays the same does not restart the timer; it has to change or clear first.
    if (lastError == seen_) return;
    seen_ = lastError;
    if (lastError.empty()) return;
    text_ = "The next scene could not be loaded, so this one goes on: " + lastError;
    until_ = now + kSeconds;
}

const platform::DrawList& SceneSwitchNotice::over(const platform::DrawList& list, glm::vec2 screen) {
    if (!showing()) return list;
    shown_ = list;  // the copy's storage is reserved once: no allocation while the notice shows
    platform::UiItem strip;
    strip.kind = platform::UiItem::Kind::Quad;
    // On a screen 720 high the strip starts at 664.
    strip.rect = {0.0f, screen.y - kStripHeight, screen.x, kStripHeight};
    strip.color = {0.08f, 0.05f, 0.06f, 0.85f};
    platform::UiItem line = strip;
    line.kind = platform::UiItem::Kind::Text;
    line.color = {1.0f, 0.62f, 0.35f, 1.0f};
    // The item points at the member, so text_ has to outlive the list's use.
    line.text = &text_;
    line.fontSize = kFontSize;
    line.align = platform::TextAlign::MiddleCenter;
    line.bold = true;
    shown_.ui.push_back(strip);
    shown_.ui.push_back(line);
    return shown_;
}

}  // namespace app
