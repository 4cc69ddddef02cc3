/*
 * Holds a list of events sorted by due time and hands them over in that order as the run advances.
 * Loading a list resets all playback state; each play() then moves next_ forward past what is due,
 * so an event is played once. Screen events only update the stored size, a recording's other
 * events go straight to the sink, and a script's pass through playScripted(), which tracks the
 * held fingers that pause() has to lift.
 */
#include "platform/backend/InputPlayback.h"

#include <algorithm>

namespace platform {

void InputPlayback::playScript(std::vector<TimedInput> events) {
    load(std::move(events), Source::Script);
}

void InputPlayback::playRecording(std::vector<TimedInput> events) {
    load(std::move(events), Source::Recording);
}

void InputPlayback::load(std::vector<TimedInput> events, Source source) {
    // The sort is stable so that events with the same time, such as a press and its release, keep
    // the order they were given in.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedInput& a, const TimedInput& b) { return a.at < b.at; });
    events_ = std::move(events);
    next_ = 0;
    source_ = source;
    fingersDown_ = 0;
    paused_ = false;
    screen_.reset();
}

bool InputPlayback::due(const TimedInput& input, RunTime now) const {
    // a small allowance, so that an event at t = 0.1 lands in the frame that starts at 0.0999...
    constexpr double kEpsilon = 1e-6;
    // A recording counts frames, not seconds: an event at 12 is played by the first poll whose
    // frame is 12 or later.
    if (source_ == Source::Recording) return input.at <= static_cast<double>(now.frame);
    return input.at <= now.seconds + kEpsilon;
}

void InputPlayback::play(RunTime now, InputSink& sink) {
    while (next_ < events_.size() && due(events_[next_], now)) {
        const InputEvent& event = events_[next_++].event;
        // a script's or a recording's press is the player's at that device, as the prompts then say
        if (const std::optional<InputDevice> device = event.device()) ActiveInputDevice::use(*device);
        if (event.kind == InputEvent::Kind::Screen)
            screen_ = glm::ivec2(event.position);
        else if (source_ == Source::Script)
            playScripted(event, sink);
        else
            event.sendTo(sink);
    }
}

void InputPlayback::playScripted(const InputEvent& event, InputSink& sink) {
    Finger* const fingersEnd = down_.data() + fingersDown_;
    Finger* const finger =
        std::find_if(down_.data(), fingersEnd, [&](const Finger& f) { return f.id == event.pointerId; });
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            if (finger == fingersEnd && fingersDown_ < kFingers)
                down_[fingersDown_++] = {event.pointerId, event.position};
            break;
        case InputEvent::Kind::PointerMove:
            if (finger != fingersEnd) finger->at = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (finger != fingersEnd) {
                // Closes the gap, since the held fingers must stay the first fingersDown_ entries
                // of down_.
                std::copy(finger + 1, fingersEnd, finger);
                --fingersDown_;
            }
            break;
        case InputEvent::Kind::AppPause:
            pause(event.down, sink);
            // Returns rather than breaks because pause() makes the sink's call itself; the call
            // below would report it twice.
            return;
        default:
            break;
    }
    event.sendTo(sink);
}

void InputPlayback::pause(bool paused, InputSink& sink) {
    // a window reports a change of focus once, however often the desktop repeats it
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        // The fingers go up where they last were, and before the sink hears of the pause.
        for (std::size_t i = 0; i < fingersDown_; ++i)
            sink.pointerUp(down_[i].id, down_[i].at.x, down_[i].at.y);
        fingersDown_ = 0;
    }
    sink.appPause(paused);
}

}  // namespace platform
