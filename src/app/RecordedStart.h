#pragma once
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "app/Recording.h"
#include "app/RunOptions.h"
#include "platform/ads/SimulatedAdClient.h"

namespace app {

// What a recording must know of the start for its replay to end the same: the scene and screen the
// window has, the seed, the autoplay and ad network settings of the run, and the files of the data
// directory (save file, preferences, pending awards) as they are before the scene loads.
RecordingHeader recordedStart(const RunOptions& options, int scene, glm::ivec2 screen,
                              const platform::AdNetworkSettings& ads);

// Puts the recorded data files into a data directory that holds none, so a replay starts from them and
// never overwrites a player's own; false with a one-line reason.
bool restoreRecordedStart(const RecordingHeader& header, const std::filesystem::path& dataDirectory,
                          std::string& error);

// The options a replay runs with: the recorded scene, screen, seed, autoplay and ad network.
RunOptions replayOptions(const RunOptions& given, const RecordingHeader& header);

}  // namespace app
