#include "app/GameSession.h"
#include "app/StateDump.h"

namespace app {

nlohmann::json runnerState(GameSession&) { return nullptr; }

}  // namespace app
