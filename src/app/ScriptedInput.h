#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "app/InputScript.h"

namespace platform {
class InputSink;
}

namespace app {

class GameSession;

// Plays an input script into a session: before each frame, every action whose time has come. Keys and the
// app's pause, resume and quit go to `window`, the way the window's own events reach the game (the keys'
// gestures included); a pause lifts the script's fingers still down, as the window does with the player's.
class ScriptedInput {
  public:
    explicit ScriptedInput(std::vector<ScriptAction> actions);

    void feed(GameSession& session, platform::InputSink& window, double now);
    void feed(GameSession& session, double now);
    bool finished() const { return next_ >= actions_.size(); }

  private:
    struct Finger {
        int id = 0;
        glm::vec2 at{0.0f};
    };
    void pause(platform::InputSink& window, bool paused);

    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    std::vector<Finger> down_;
    bool paused_ = false;
};

}  // namespace app
