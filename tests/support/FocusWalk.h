#pragma once
// Moves the keys' focus to a button as a player who sees the button would: towards it, a row above or
// below first and then along it, one press at a time. For the play-throughs that work the menus with a
// device's own presses (a controller's d-pad, the keyboard's arrows).
#include <functional>
#include <string>

namespace app {
class GameSession;
}

namespace test {

enum class Towards { Up, Down, Left, Right };

// The path of the button with the keys' focus, empty for none.
std::string focusedPath(app::GameSession& session);

// Presses `press` until the focus is on the button at `path`; false when that button is not shown or
// is not reached in a dozen presses. The first press puts the focus on the panel when none has it.
bool walkFocusTo(app::GameSession& session, const std::string& path,
                 const std::function<void(Towards)>& press);

}  // namespace test
