#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

// The state a scripted run leaves behind: the active scene, the run's time and time scale, every field of
// the game state registry by its name, the preferences, the runner's state, the watched objects and every
// log line in order.
nlohmann::json dumpState(GameSession& session, const std::vector<std::string>& watch = {});
nlohmann::json registryState();
// The advertising client's calls in order (the key shown only as configured or not) and its shows.
nlohmann::json adsState(GameSession& session);
// The runner of the active scene, or null when the scene has none.
nlohmann::json runnerState(GameSession& session);

// The object at `path` of the running scenes: whether it is active (itself, and with its parents), its
// world position, and every field each of its components describes, by type; null when there is none.
nlohmann::json objectState(GameSession& session, const std::string& path);

// Writes the dump; false with a one-line reason.
bool writeStateDump(GameSession& session, const std::filesystem::path& file, std::string& error,
                    const std::vector<std::string>& watch = {});

}  // namespace app
