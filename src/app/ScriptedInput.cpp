#include "app/ScriptedInput.h"

#include "app/GameSession.h"

namespace app {

void ScriptedInput::feed(GameSession& session, double now) {
    // a small allowance, so that an event at t = 0.1 lands in the frame that starts at 0.0999...
    constexpr double kEpsilon = 1e-6;
    while (next_ < actions_.size() && actions_[next_].time <= now + kEpsilon) {
        const ScriptAction& a = actions_[next_++];
        switch (a.kind) {
            case ScriptAction::Kind::PointerDown:
                session.pointerDown(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::PointerMove:
                session.pointerMove(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::PointerUp:
                session.pointerUp(a.pointerId, a.position.x, a.position.y);
                break;
            case ScriptAction::Kind::Click:
                session.click(a.path);
                break;
            case ScriptAction::Kind::KeyDown:
                session.key(a.key, true);
                break;
            case ScriptAction::Kind::KeyUp:
                session.key(a.key, false);
                break;
        }
    }
}

}  // namespace app
