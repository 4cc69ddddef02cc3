#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/backend/InputEvent.h"

namespace app {

// The events of an input file, due at their seconds from the start of the run (real time, so a paused
// game still gets its clicks), sorted by time; gestures become pointer contacts of the script's pointer:
//   {"t": 1.5, "swipe": "up"|"down"|"left"|"right"}   a quick drag
//   {"t": 2, "hold": 1.2}                              a still finger for 1.2 s
//   {"t": 3, "rub": 0.8}                               left and right in turn for 0.8 s
//   {"t": 4, "down": [x, y]}, "move", "up"             raw contacts in screen pixels
//   {"t": 5, "click": "Canvas/PausePanel/Resume"}      a button by path
//   {"t": 6, "key": "G"} (a press), "keyDown"/"keyUp"  keys
//   {"t": 7, "app": "pause"|"resume"|"quit"}          the window losing focus, getting it back, closing
// Times are at most a day, holds and rubs at most ten minutes, points within 100000 pixels; the file is a
// regular file of at most 16 MiB. Throws std::runtime_error with one line naming the file, the JSON
// pointer of the event (or its key) and the problem.
std::vector<platform::TimedInput> parseInputScript(const std::string& jsonText, const std::string& fileName,
                                                   glm::vec2 screen, float frameSeconds);
std::vector<platform::TimedInput> readInputScript(const std::filesystem::path& file, glm::vec2 screen,
                                                  float frameSeconds);

}  // namespace app
