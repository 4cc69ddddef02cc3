/*
 * Plays a list of timed entries into SDL's event queue. set orders the list and rewinds it, and
 * pushDue then moves next_ forward past what is due, so an entry is pushed once for each time the
 * list is set. The last mouse position is kept between calls to work out relative motion.
 */
#include "platform/backend/sdl/SdlScheduledInput.h"

#include <algorithm>

#include "platform/backend/sdl/SdlInput.h"

namespace platform {

void SdlScheduledInput::set(std::vector<ScheduledInput> inputs) {
    // Stable, so entries with the same time keep their given order and a press listed before its
    // release stays before it.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const ScheduledInput& a, const ScheduledInput& b) { return a.time < b.time; });
    inputs_ = std::move(inputs);
    next_ = 0;
}

SDL_Event SdlScheduledInput::toSdl(const ScheduledInput& input, Uint32 windowId, glm::vec2 pixelScale) {
    using Kind = ScheduledInput::Kind;
    // Zeroed fields matter: `which` is not the touch mouse's id and `repeat` is 0, so SdlInput
    // does not filter these events out.
    SDL_Event e{};
    // SDL mouse events use whole window units, and SdlInput multiplies by the scale again. At
    // scale 1.5, pixel 100 becomes unit 67 and comes back as 100.5. The lower bound avoids
    // dividing by zero.
    const glm::ivec2 at(glm::round(input.position / glm::max(pixelScale, glm::vec2(1e-3f))));
    switch (input.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp:
            e.type = input.kind == Kind::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = input.kind == Kind::PointerDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = at.x;
            e.button.y = at.y;
            break;
        case Kind::PointerMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = windowId;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = at.x;
            e.motion.y = at.y;
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            e.type = input.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = windowId;
            e.key.state = input.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = SdlInput::sdlFromKey(input.key);
            e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
            break;
        case Kind::Pause:
        case Kind::Resume:
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = windowId;
            // Focus events are used because SdlInput turns them into appPause.
            e.window.event =
                input.kind == Kind::Pause ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case Kind::Quit:
            e.type = SDL_QUIT;
            break;
    }
    return e;
}

void SdlScheduledInput::pushDue(double now, Uint32 windowId, glm::vec2 pixelScale) {
    // A late poll catches up in order: with times 0.10, 0.15 and 0.40, a call at 0.20 pushes the
    // first two.
    while (next_ < inputs_.size() && inputs_[next_].time <= now) {
        SDL_Event e = toSdl(inputs_[next_++], windowId, pixelScale);
        if (e.type == SDL_MOUSEMOTION) {
            // Worked out before mouse_ is overwritten below: going from (10, 10) to (25, 5) gives
            // (15, -5).
            e.motion.xrel = e.motion.x - mouse_.x;
            e.motion.yrel = e.motion.y - mouse_.y;
        }
        if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
            mouse_ = {e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x,
                      e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y};
        SDL_PushEvent(&e);
    }
}

}  // namespace platform
