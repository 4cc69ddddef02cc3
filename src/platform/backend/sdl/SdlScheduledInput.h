#pragma once
// Input for the window that comes from a script instead of a player: each entry becomes the SDL event a
// mouse, the keyboard or the window manager would send, pushed into SDL's queue when its time comes, so
// that it takes the whole way a player's input takes (SDL, SdlInput, the key gestures, the game).
#include <cstddef>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/core/Key.h"

namespace platform {

struct ScheduledInput {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Pause, Resume, Quit };
    double time = 0.0;  // seconds from the first frame
    Kind kind = Kind::PointerDown;
    glm::vec2 position{0.0f};  // the mouse, in drawable pixels
    Key key = Key::Unknown;
};

class SdlScheduledInput {
  public:
    // Sorted by time here.
    void set(std::vector<ScheduledInput> inputs);
    bool empty() const { return next_ >= inputs_.size(); }

    // Pushes every input whose time has come; `pixelScale` is drawable pixels per window unit.
    void pushDue(double now, Uint32 windowId, glm::vec2 pixelScale);

    static SDL_Event toSdl(const ScheduledInput& input, Uint32 windowId, glm::vec2 pixelScale);

  private:
    std::vector<ScheduledInput> inputs_;
    std::size_t next_ = 0;
    glm::ivec2 mouse_{0};
};

}  // namespace platform
