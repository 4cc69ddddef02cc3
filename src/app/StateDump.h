#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

// The state a scripted run leaves behind: the active scene, the run's time, every field of the game
// state registry by its name, the runner's state and every log line in order.
nlohmann::json dumpState(GameSession& session);
nlohmann::json registryState();
// The advertising client's calls in order (the key shown only as configured or not) and its shows.
nlohmann::json adsState(GameSession& session);
// The runner of the active scene, or null when the scene has none.
nlohmann::json runnerState(GameSession& session);

// Writes the dump; false with a one-line reason.
bool writeStateDump(GameSession& session, const std::filesystem::path& file, std::string& error);

}  // namespace app
