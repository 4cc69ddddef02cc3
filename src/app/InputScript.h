#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Key.h"

namespace app {

// One step of a scripted run's input, at a time in seconds from the start of the run (real time, so a
// paused game still gets its clicks).
struct ScriptAction {
    enum class Kind { PointerDown, PointerMove, PointerUp, Click, KeyDown, KeyUp, AppPause, AppResume, Quit };
    double time = 0.0;
    Kind kind = Kind::PointerDown;
    glm::vec2 position{0.0f};  // screen pixels, origin top left, y downwards
    std::string path;          // Click: the object path of the button
    platform::Key key = platform::Key::Unknown;
    int pointerId = 200;  // apart from the mouse (0), fingers (1+) and the keyboard's finger (100)
};

// The gestures of an input file turned into pointer contacts, sorted by time:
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
std::vector<ScriptAction> parseInputScript(const std::string& jsonText, const std::string& fileName,
                                           glm::vec2 screen, float frameSeconds);
std::vector<ScriptAction> readInputScript(const std::filesystem::path& file, glm::vec2 screen,
                                          float frameSeconds);

}  // namespace app
