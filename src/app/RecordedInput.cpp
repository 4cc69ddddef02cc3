/*
 * Replays recorded events into the session through its input calls. Each call delivers the events
 * due up to the given frame and leaves the cursor after them, so an event is delivered once, and
 * calls must come with rising frame numbers, before the session runs that frame.
 */
#include "app/RecordedInput.h"

#include "app/GameSession.h"

namespace app {

void RecordedInput::feed(GameSession& session, std::uint32_t frame) {
    using Kind = RecordedEvent::Kind;
    // The scan stops at the first later event, so events must be ordered by frame; the recording's
    // reader produces them that way.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const RecordedEvent& e = events_[next_++];
        switch (e.kind) {
            case Kind::PointerDown:
                session.pointerDown(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::PointerMove:
                session.pointerMove(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::PointerUp:
                session.pointerUp(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::KeyDown:
                session.key(e.key, true);
                break;
            case Kind::KeyUp:
                session.key(e.key, false);
                break;
            case Kind::Pause:
                session.appPause(true);
                break;
            case Kind::Resume:
                session.appPause(false);
                break;
            case Kind::Quit:
                session.quitRequested();
                break;
            case Kind::Screen:
                session.setScreen(e.position);
                break;
        }
    }
}

}  // namespace app
