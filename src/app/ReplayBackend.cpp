/*
 * Feeds a recording's input to the game in place of a window's. Each poll delivers the events due
 * for the current frame and then advances the frame counter, so the game has to poll once a frame
 * to stay in step. The recording is held by reference and must outlive the backend.
 */
#include "app/ReplayBackend.h"

namespace app {

ReplayBackend::ReplayBackend(const Recording& recording)
    : recording_(recording), screen_(recording.header.screen) {}

bool ReplayBackend::open(const platform::BackendOptions& options, std::string& error) {
    platform::BackendOptions recorded = options;
    recorded.width = recording_.header.screen.x;
    recorded.height = recording_.header.screen.y;
    return headless_.open(recorded, error);
}

void ReplayBackend::pollEvents(platform::InputSink& sink) {
    using Kind = RecordedEvent::Kind;
    const auto& events = recording_.events;
    // Events must be in frame order, since next_ only moves forward: with frames 0, 0 and 3, the
    // first poll delivers two, the next two polls none and the fourth poll the last.
    while (next_ < events.size() && events[next_].frame <= frame_) {
        const RecordedEvent& e = events[next_++];
        switch (e.kind) {
            case Kind::PointerDown:
                sink.pointerDown(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::PointerMove:
                sink.pointerMove(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::PointerUp:
                sink.pointerUp(e.pointerId, e.position.x, e.position.y);
                break;
            case Kind::KeyDown:
                sink.key(e.key, true);
                break;
            case Kind::KeyUp:
                sink.key(e.key, false);
                break;
            case Kind::Pause:
                sink.appPause(true);
                break;
            case Kind::Resume:
                sink.appPause(false);
                break;
            case Kind::Quit:
                sink.quitRequested();
                break;
            case Kind::Screen:
                // Takes effect at once, so screenSize() already gives the new size when later
                // events of this poll arrive.
                screen_ = glm::ivec2(e.position);
                break;
        }
    }
    ++frame_;
}

}  // namespace app
