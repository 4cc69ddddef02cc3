/*
 * Turns the watcher's keys and clicks into the pace of a replay, and draws the bar that shows it.
 * Keys and button hits both end in act(), which changes nothing but flags, the step count and the
 * speed index; frameDue() reads these to let a recorded frame run or hold it, and over() reads
 * them to draw. over() also stores the screen size that pointerDown() tests clicks against.
 * Restart and close are only noted here, for the owner to ask about.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {
constexpr float kGap = 8.0f;
constexpr float kButtonHeight = 40.0f;
constexpr float kFontSize = 20.0f;
// a frame that comes this much later than due starts the count afresh, rather than rushing to catch up
constexpr auto kBehind = std::chrono::milliseconds(250);
}  // namespace

// Matches the listed speeds exactly; any other value, such as 3, leaves the speed as it was.
void ReplayViewer::setSpeed(float speed) {
    for (std::size_t i = 0; i < kSpeeds.size(); ++i)
        if (kSpeeds[i] == speed) speedIndex_ = i;
}

void ReplayViewer::act(Action action) {
    switch (action) {
        case Action::Restart:
            restart_ = true;
            break;
        case Action::Pause:
            paused_ = !paused_;
            // Steps asked for but not yet run are dropped, and the due time is forgotten, so play
            // goes on from the moment of resuming instead of making up for the pause.
            stepsAsked_ = 0;
            due_.reset();
            break;
        case Action::Step:
            if (paused_) ++stepsAsked_;
            break;
        case Action::Slower:
            speedIndex_ = speedIndex_ > 0 ? speedIndex_ - 1 : 0;
            break;
        case Action::Faster:
            speedIndex_ = std::min(speedIndex_ + 1, kSpeeds.size() - 1);
            break;
        case Action::Speed0:
            speedIndex_ = 0;
            break;
        case Action::Speed1:
            speedIndex_ = 1;
            break;
        case Action::Speed2:
            speedIndex_ = 2;
            break;
        case Action::Speed3:
            speedIndex_ = 3;
            break;
        case Action::Close:
            close_ = true;
            break;
    }
}

void ReplayViewer::key(platform::Key key, bool down, platform::Key) {
    using platform::Key;
    if (!down) return;
    switch (key) {
        case Key::Space:
            act(Action::Pause);
            break;
        case Key::Right:
        case Key::D:
            act(Action::Step);
            break;
        case Key::Up:
            act(Action::Faster);
            break;
        case Key::Down:
            act(Action::Slower);
            break;
        case Key::Num1:
            act(Action::Speed0);
            break;
        case Key::Num2:
            act(Action::Speed1);
            break;
        case Key::Num3:
            act(Action::Speed2);
            break;
        case Key::Num4:
            act(Action::Speed3);
            break;
        case Key::R:
        case Key::Left:
        case Key::A:
            act(Action::Restart);
            break;
        case Key::Escape:
            act(Action::Close);
            break;
        default:
            break;
    }
}

glm::vec4 ReplayViewer::buttonRect(std::size_t i, glm::vec2 screen) const {
    float width = 0.0f;
    for (const BarButton& b : kButtons) width += b.width + kGap;
    // The sum counts a gap after the last button too, so one is added back to centre the row. At
    // 1280 wide the sum is 924, x starts at 182 and the row ends at 1098, which leaves 182 on the
    // right as well.
    float x = (screen.x - width + kGap) * 0.5f;
    for (std::size_t k = 0; k < i; ++k) x += kButtons[k].width + kGap;
    const float y = screen.y - kBarHeight + (kBarHeight - kButtonHeight) * 0.5f;
    return {x, y, kButtons[i].width, kButtonHeight};
}

void ReplayViewer::pointerDown(int, float x, float y) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const glm::vec4 r = buttonRect(i, screen_);
        // The right and bottom edges are outside the button, and a click in the gap between two
        // buttons does nothing.
        if (x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w) act(kButtons[i].action);
    }
}

bool ReplayViewer::frameDue(float seconds, Clock::time_point now) {
    if (ended_) return false;
    if (paused_) {
        if (stepsAsked_ == 0) return false;
        --stepsAsked_;
        return true;
    }
    // With no due time yet, the frame runs at once. Otherwise the next due time is counted from
    // the last one and not from `now`, so small delays don't add up: a 1/60 s frame at 2x moves it
    // on by about 8.3 ms even when the call came 5 ms late. Each call lets one frame through at
    // most.
    if (!due_ || now - *due_ > kBehind) due_ = now;
    if (now < *due_) return false;
    *due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / speed()));
    return true;
}

// The items added here point to text in status_ and labels_, so those must be members, and the
// returned list holds good only until the next call rewrites them.
const platform::DrawList& ReplayViewer::over(const platform::DrawList& list, glm::vec2 screen,
                                             std::uint64_t frame, std::uint64_t frames) {
    screen_ = screen;
    shown_ = list;  // the copy's storage is reserved once
    platform::UiItem bar;
    bar.kind = platform::UiItem::Kind::Quad;
    bar.rect = {0.0f, screen.y - kBarHeight, screen.x, kBarHeight};
    bar.color = {0.04f, 0.05f, 0.09f, 0.82f};
    shown_.ui.push_back(bar);
    char line[96];
    std::snprintf(line, sizeof line, "Replay  %llu / %llu  %gx%s", static_cast<unsigned long long>(frame),
                  static_cast<unsigned long long>(frames), static_cast<double>(speed()),
                  ended_    ? "  (end)"
                  : paused_ ? "  (paused)"
                            : "");
    status_ = line;
    platform::UiItem status;
    status.kind = platform::UiItem::Kind::Text;
    status.rect = {12.0f, screen.y - kBarHeight - 34.0f, 420.0f, 30.0f};
    status.color = {1.0f, 1.0f, 1.0f, 0.9f};
    status.text = &status_;
    status.fontSize = kFontSize;
    status.align = platform::TextAlign::MiddleLeft;
    status.bold = true;
    shown_.ui.push_back(status);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const BarButton& b = kButtons[i];
        // The speed buttons rely on Speed0 to Speed3 standing together in the enum, in the order
        // of kSpeeds: Speed2 less Speed0 is 2, the index of 2x.
        const bool lit =
            (b.action == Action::Pause && paused_) ||
            (b.action >= Action::Speed0 && b.action <= Action::Speed3 &&
             static_cast<std::size_t>(b.action) - static_cast<std::size_t>(Action::Speed0) == speedIndex_);
        platform::UiItem face = bar;
        face.rect = buttonRect(i, screen);
        face.color = lit ? glm::vec4{0.95f, 0.75f, 0.3f, 1.0f} : glm::vec4{0.2f, 0.24f, 0.34f, 1.0f};
        shown_.ui.push_back(face);
        labels_[i] = b.action == Action::Pause && paused_ ? "Play (Space)" : b.label;
        platform::UiItem text = status;
        text.rect = face.rect;
        text.color = lit ? glm::vec4{0.08f, 0.06f, 0.02f, 1.0f} : glm::vec4{1.0f};
        text.text = &labels_[i];
        text.align = platform::TextAlign::MiddleCenter;
        shown_.ui.push_back(text);
    }
    return shown_;
}

}  // namespace app
