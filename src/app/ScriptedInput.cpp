#include "app/ScriptedInput.h"

#include <algorithm>

#include "app/GameSession.h"

namespace app {

ScriptedInput::ScriptedInput(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {
    down_.reserve(8);
}

void ScriptedInput::feed(GameSession& session, double now) {
    feed(session, session, now);
}

void ScriptedInput::feed(GameSession& session, platform::InputSink& window, double now) {
    // a small allowance, so that an event at t = 0.1 lands in the frame that starts at 0.0999...
    constexpr double kEpsilon = 1e-6;
    while (next_ < actions_.size() && actions_[next_].time <= now + kEpsilon) {
        const ScriptAction& a = actions_[next_++];
        const auto finger =
            std::find_if(down_.begin(), down_.end(), [&](const Finger& f) { return f.id == a.pointerId; });
        switch (a.kind) {
            case ScriptAction::Kind::PointerDown:
                if (finger == down_.end()) down_.push_back({a.pointerId, a.position});
                session.pointerDown(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::PointerMove:
                if (finger != down_.end()) finger->at = a.position;
                session.pointerMove(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::PointerUp:
                if (finger != down_.end()) down_.erase(finger);
                session.pointerUp(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::Click:
                session.click(a.path);
                break;
            // keys take the window's way in, so that W and the arrows play their gestures there too
            case ScriptAction::Kind::KeyDown:
                window.key(a.key, true);
                break;
            case ScriptAction::Kind::KeyUp:
                window.key(a.key, false);
                break;
            case ScriptAction::Kind::AppPause:
                pause(window, true);
                break;
            case ScriptAction::Kind::AppResume:
                pause(window, false);
                break;
            case ScriptAction::Kind::Quit:
                window.quitRequested();
                break;
        }
    }
}

void ScriptedInput::pause(platform::InputSink& window, bool paused) {
    // a window reports a change of focus once, however often the desktop repeats it
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        for (const Finger& f : down_) window.pointerUp(f.id, f.at.x, f.at.y);
        down_.clear();
    }
    window.appPause(paused);
}

}  // namespace app
