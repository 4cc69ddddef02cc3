#pragma once
#include <vector>

#include "app/InputScript.h"

namespace app {

class GameSession;

// Plays an input script into a session: before each frame, every action whose time has come.
class ScriptedInput {
  public:
    explicit ScriptedInput(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    void feed(GameSession& session, double now);
    bool finished() const { return next_ >= actions_.size(); }

  private:
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
};

}  // namespace app
